/*
 * Shows the user's coins, level and XP in the top bar and runs its animations. Values are read
 * afresh from the shared user state, and level records arrive through callbacks that may run after
 * the bar has gone. Animator events drive the coin count: the end of the move clip starts a
 * coroutine that steps the number, sets the closing trigger and tells the listeners.
 */
#include "src/core/navigation/TopPanel.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/services/Session.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/UIManager.h"

#include "engine/anim/Tweens.h"
#include "engine/core/World.h"
#include "engine/device/Preferences.h"
#include "engine/formats/HtmlColour.h"
#include "engine/formats/NumberFormat.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Canvas.h"

#include <optional>
#include <string>

namespace game {

namespace {

constexpr int PLAIN_COINS_LIMIT = 10000000;
constexpr double MILLION = 1000000.0;
constexpr int COUNT_STEPS = 10;
constexpr float COUNT_START_DELAY = 0.008f;
constexpr float COUNT_STEP_SECONDS = 0.04f;
constexpr float XP_MOVE_SECONDS = 2.0f;
constexpr float LAUNCH_DELAY = 1.0f;

// Nullopt for text that does not parse, so callers leave the present colour alone.
std::optional<engine::Color> ParseColour(const std::string& html) {
    const auto rgba = engine::ParseHtmlColour(html);
    if (!rgba) return std::nullopt;
    return engine::Color::FromBytes(rgba->r, rgba->g, rgba->b, rgba->a);
}

}  // namespace

void TopPanel::Awake() {
    MosvalBase::Awake();
    Data();
    if (redNotificationsIcon)
        redNotificationsIcon->SetActive(engine::Preferences::Instance().GetInt("ShowCollectionsNotifications", 0) != 0);
    // Without an animator there are no clip events, but LaunchAnimation still runs from the
    // delayed call in Start.
    if (!animator) return;
    _launchEvent = animator->RegisterEvent(LAUNCH_EVENT, [this](const engine::AnimationEvent&) { LaunchAnimation(); });
    _coinsMoveEvent = animator->RegisterEvent(COINS_MOVE_EVENT, [this](const engine::AnimationEvent&) {
        OnDailyCoinsMoveAnimCompleted();
    });
    _coinEndEvent = animator->RegisterEvent(COIN_END_EVENT, [this](const engine::AnimationEvent&) { OnTopPanelCoinEnd(); });
}

void TopPanel::Start() {
    MosvalBase::Start();
    UIManager* ui = UIManager::Instance();
    // The opening trigger is set only when a main screen is already on the stack.
    if (ui && ui->GetCurrentScreenID() != ScreenId::None) SetTrigger(START_TRIGGER);
    engine::Invoke(*this, LAUNCH_EVENT, LAUNCH_DELAY, [this] { LaunchAnimation(); });
    if (Session::Current().IsTokenAvailable()) SetView();
}

void TopPanel::SetImage(ButtonSide side, TopBarImages image) {
    const engine::Ref<engine::Image>& button = side == ButtonSide::Left ? leftButtonImage : rightButtonImage;
    if (!button) return;
    std::shared_ptr<engine::Sprite> sprite;
    switch (image) {
        case TopBarImages::Settings: sprite = settingsSprite; break;
        case TopBarImages::Next: sprite = nextSprite; break;
        case TopBarImages::Back: sprite = backSprite; break;
        case TopBarImages::Cancel: sprite = cancelSprite; break;
    }
    button->SetSprite(sprite);
    // A missing sprite is still assigned, but the button then keeps its former size.
    if (sprite) button->transform().SetSizeDelta(button->NativeSize());
}

void TopPanel::SetView() {
    const UserDetailsResponseModel* user = User();
    if (!user) return;
    UpdateCoinsDisplay(user->score.coins);
    if (levelNumber) levelNumber->SetText(engine::FormatD2(user->score.level));
    // User() has just refreshed dataHandler and found it non-null, so it can be used directly
    // here. A level record whose end_xp is 0 is not drawn.
    if (dataHandler->nextLevelDetails.end_xp > 0) UpdateLevel();
    if (dataHandler->isLevelUpdated) SetLevelFill();
}

void TopPanel::UpdateCoinsDisplay(int coinsCount) {
    if (!coinsText) return;
    // 10000000 is still written out in full; 12345678 becomes "12.3M".
    if (coinsCount <= PLAIN_COINS_LIMIT) coinsText->SetText(std::to_string(coinsCount));
    else coinsText->SetText(engine::FormatFixed1(coinsCount / MILLION) + "M");
}

float TopPanel::XPProgress(int xpPoints, const LevelsDetail& level) {
    const int span = level.end_xp - level.start_xp;
    // Avoids dividing by zero when a level starts and ends at the same XP.
    if (span == 0) return xpPoints >= level.end_xp ? 1.0f : 0.0f;
    // With a level from 100 to 300 XP, 150 points give 50 / 200 = 0.25. The result is not clamped,
    // so points outside the level give a value below 0 or above 1.
    return static_cast<float>(xpPoints - level.start_xp) / static_cast<float>(span);
}

// Scales the XP bar and colours the bar from two records: the bar takes the colour of
// nextLevelDetails, while the emblem, caption and number take that of the level before the user's,
// fetched separately. Level 1 has no level before it and is painted white.
void TopPanel::UpdateLevel() {
    const UserDetailsResponseModel* user = User();
    if (!user) return;
    const LevelsDetail& next = dataHandler->nextLevelDetails;
    const int level = user->score.level;
    if (levelImage) {
        auto& bar = levelImage->transform();
        // The fill is the x scale, so progress 0.25 draws a quarter of the bar's full width.
        bar.SetLocalScale({XPProgress(user->score.xp_points, next), 1, bar.localScale().z});
    }
    if (level > 1) {
        dataHandler->GetLevelDetails(level - 1, [self = engine::Ref(this)](std::optional<LevelsDetail> previous) {
            if (!self || !previous) return;  // the bar went while the table was fetched
            if (const auto colour = ParseColour(previous->level_color)) self->PaintLevel(*colour);
        });
    }
    if (levelImage)
        if (const auto colour = ParseColour(next.level_color)) levelImage->SetColor(*colour);
    if (levelNumber) levelNumber->SetText(engine::FormatD2(level));
    if (level == 1) PaintLevel(engine::Color::White());
}

void TopPanel::PaintLevel(engine::Color colour) {
    if (levelMaskImage) levelMaskImage->SetColor(colour);
    if (levelText) levelText->SetColor(colour);
    if (levelNumber) levelNumber->SetColor(colour);
}

// Fetches the record for the user's level and stores it before UpdateLevel, which reads it from
// there. isLevelUpdated is cleared last and only on success, so after a failed fetch the next
// SetView tries again.
void TopPanel::SetLevelFill() {
    const UserDetailsResponseModel* user = User();
    if (!user) return;
    dataHandler->GetLevelDetails(user->score.level, [self = engine::Ref(this)](std::optional<LevelsDetail> record) {
        // The user record is checked again because it may have been dropped while the fetch ran.
        if (!self || !record || !self->User()) return;
        self->Data()->nextLevelDetails = *record;
        self->UpdateLevel();
        self->Data()->isLevelUpdated = false;
    });
}

void TopPanel::SetXPMove() {
    const UserDetailsResponseModel* user = User();
    if (!user || !levelImage) return;
    auto& bar = levelImage->transform();
    // A move still running would go on writing the same scale, so it is stopped before the new one
    // starts from wherever the bar stands.
    engine::Tweens::Kill(bar);
    const float progress = XPProgress(user->score.xp_points, dataHandler->nextLevelDetails);
    engine::Tweens::Scale(bar, {progress, 1, bar.localScale().z}, XP_MOVE_SECONDS);
}

// Reached both from the clip event and from the delayed call in Start, so it may run more than
// once. Without a scene controller the bar goes to idle.
void TopPanel::LaunchAnimation() {
    const SceneController* scenes = NavigationServices::Current().sceneController();
    const bool isHome = scenes && scenes->CurrentScene == SceneType::HomeScene;
    SetTrigger(isHome ? HOME_LAUNCH_TRIGGER : IDLE_TRIGGER);
}

void TopPanel::OnDailyCoinsMoveAnimCompleted() {
    // CoinsCount takes its direction from the flag and expects a positive amount: a deduction
    // stored as -250 is passed as 250 and counted down.
    if (isCoinsDeduction) coinsToAdd = -coinsToAdd;
    engine::StartCoroutine(*this, CoinsCount(coinsToAdd, coinsTotalCount, isCoinsDeduction));
}

engine::Task TopPanel::CoinsCount(int amount, int totalCount, bool deduction) {
    Sound(deduction ? ESoundEffect::coins_deduct : ESoundEffect::claim_Coins);
    co_await engine::Seconds{COUNT_START_DELAY};
    const int direction = deduction ? -1 : 1;
    int shown = totalCount;
    for (int step = 0; step < COUNT_STEPS; ++step) {
        co_await engine::Seconds{COUNT_STEP_SECONDS};
        // Integer division drops the remainder, which is added after the loop. Adding 57 to 1000
        // moves 5 per step to 1050, then 57 % 10 = 7 gives 1057.
        shown += direction * (amount / COUNT_STEPS);
        if (shown <= 0) {
            // Only the text is held at 0; shown itself keeps counting, so the later steps still
            // add up to the right amount.
            if (coinsText) coinsText->SetText("0");
        } else {
            UpdateCoinsDisplay(shown);
        }
    }
    UpdateCoinsDisplay(shown + direction * (amount % COUNT_STEPS));
    // The closing trigger and the event wait one frame after the final number is set.
    co_await engine::NextFrame{};
    SetTrigger(DAILY_END_TRIGGER);
    OnCoinsCountCompleted.Raise();
}

void TopPanel::OnTopPanelCoinEnd() {
    SetTrigger(IDLE_TRIGGER);
    if (!coinsText) return;
    engine::GameObject* holder = coinsText->gameObject().parent();
    // Just the Canvas component on the coin text's parent is destroyed; the parent and the text
    // stay.
    if (engine::Canvas* canvas = holder ? holder->GetComponent<engine::Canvas>() : nullptr) engine::Destroy(*canvas);
}

// Asks the services again on each call and refreshes dataHandler, so code that reads the member
// directly must call this or User() first.
DataHandler* TopPanel::Data() {
    dataHandler = GameServices::Current().data();
    return dataHandler;
}

// The pointer leads into the shared user record, so callbacks fetch it again instead of keeping it
// across a wait.
const UserDetailsResponseModel* TopPanel::User() {
    DataHandler* data = Data();
    return data && data->userDataModel ? &*data->userDataModel : nullptr;
}

void TopPanel::SetTrigger(const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void TopPanel::Sound(ESoundEffect effect) { NavigationServices::Current().PlaySound(effect); }

}  // namespace game
