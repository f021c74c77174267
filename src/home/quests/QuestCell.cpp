/*
 * Drives one quest cell from its own copy of the quest. SetView fills the texts and hands over to
 * SetValues, which picks the state: the claim button, the expired notice or a running countdown.
 * The countdown ticks down stored hours, minutes and seconds, and goes back to SetValues when it
 * runs out. A claim goes to the server and, on success, its rewards are applied locally before
 * SetValues redraws the cell as claimed.
 */
#include "src/home/quests/QuestCell.h"

#include "src/base/TextCase.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"
#include "src/home/quests/QuestClaimSupport.h"
#include "src/home/quests/QuestPopUp.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/routing/DeepLinkManager.h"
#include "src/core/routing/Others.h"
#include "src/net/APIHandler.h"
#include "src/home/HomeAPI.h"

#include "engine/device/AppLifecycle.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace game {

namespace {

// Starting and cancelling the repeating call both go by this name, so they must share it.
constexpr char COUNTDOWN[] = "CountDown";

}  // namespace

void QuestCell::OnEnable() {
    // Subscribed only while the cell is enabled; OnDisable releases it, so the captured this is
    // not called on a disabled cell.
    _pause = engine::AppLifecycle::Instance().onPause.Subscribe([this](bool paused) {
        if (!paused) OnResume();
    });
}

void QuestCell::OnDisable() { _pause.Release(); }

// The clock test alone is not enough: with exactly 0 seconds left Is_Expired is still false, so
// the flag set by CountDown settles that case.
bool QuestCell::IsExpired() const { return _countdownEnded || quest_data.Is_Expired(GameServices::Current().ServerNow()); }

void QuestCell::SetView(const QuestData& quest) {
    quest_data = quest;
    if (descriptionText) descriptionText->SetText(ToUpper(quest.quest_desc));
    if (countText) countText->SetText(QuestCountText(quest));
    if (titleText) titleText->SetText(ToUpper(quest.name));
    SetValues();
    const QuestLook look = QuestLookOf(quest.Type());
    if (iconGlyph) iconGlyph->SetText(look.glyph);
    if (look.large) {
        if (icon) icon->gameObject().transform().SetSizeDelta({LARGE_ICON_SIDE, LARGE_ICON_SIDE});
        if (iconFrame) iconFrame->gameObject().SetActive(false);
    }
}

// Safe to call again after any change of state; CountDown and OnClaimReply both do so. The go
// action is only ever switched off here, never back on.
void QuestCell::SetValues() {
    if (quest_data.u_activity_count >= quest_data.activity_count || quest_data.claimed || IsExpired())
        isGoButtonActive = false;
    if (quest_data.claimed) {
        if (claimButtonText) claimButtonText->SetText("CLAIMED");
        if (claimButtonObj)
            if (auto* image = claimButtonObj->GetComponent<engine::Image>()) image->SetColor(claimedColor);
    }
    // Without enabled there is nothing to claim yet, so the count panel shows with either the
    // expired mark or the timer.
    if (!quest_data.enabled) {
        if (claimButtonObj) claimButtonObj->SetActive(false);
        if (countPanelObj) countPanelObj->SetActive(true);
        if (IsExpired()) {
            StopCountdown();
            if (expiredObj) expiredObj->SetActive(true);
            if (timerPanelObj) timerPanelObj->SetActive(false);
            if (countPanelImage) countPanelImage->SetColor(expiredColor);
            return;
        }
        if (expiredObj) expiredObj->SetActive(false);
        if (timerPanelObj) timerPanelObj->SetActive(true);
        if (countPanelImage) countPanelImage->SetColor(enableColor);
        // The fields must be filled before the countdown starts, since StartCountdown ticks at
        // once.
        SetTimerView();
        StartCountdown();
        return;
    }
    // An enabled quest keeps its claim button whether or not its time has passed; expiry is not
    // looked at on this path.
    if (claimButtonObj) claimButtonObj->SetActive(true);
    if (countPanelObj) countPanelObj->SetActive(false);
    StopCountdown();
}

void QuestCell::SetTimerView() {
    const QuestCountdown from = QuestCountdown::From(quest_data.RemainingTime(GameServices::Current().ServerNow()));
    hours = from.hours;
    minutes = from.minutes;
    seconds = from.seconds;
}

void QuestCell::StartCountdown() {
    // Cancelling first keeps a second start from leaving two repeating calls on the same fields.
    engine::CancelInvoke(*this, COUNTDOWN);
    isTimerOn = true;
    engine::InvokeRepeating(*this, COUNTDOWN, 0, 1, [this] { CountDown(); });
    CountDown();
}

void QuestCell::StopCountdown() {
    isTimerOn = false;
    engine::CancelInvoke(*this, COUNTDOWN);
}

void QuestCell::CountDown() {
    // Guards against a tick that arrives after StopCountdown.
    if (!isTimerOn) return;
    QuestCountdown left{hours, minutes, seconds};
    const bool running = left.Tick();
    hours = left.hours;
    minutes = left.minutes;
    seconds = left.seconds;
    if (!running) {
        StopCountdown();
        // Must be set before SetValues. Otherwise, with 0 seconds left by the clock, SetValues
        // would find the quest unexpired and start the countdown again, which would end and call
        // SetValues once more.
        _countdownEnded = true;
        SetValues();
        return;
    }
    if (timerText) timerText->SetText(left.Text());
}

// The stored fields move only by ticks, so after a pause the time left is taken afresh from the
// server clock. A cell with no running countdown is left alone.
void QuestCell::OnResume() {
    if (!isTimerOn) return;
    StopCountdown();
    SetTimerView();
    StartCountdown();
}

void QuestCell::TapAction() {
    if (!isGoButtonActive) return;
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    Others payload;
    payload.t = QuestLookOf(quest_data.Type()).deepLink;
    DeepLinkManager::Current().SwitchScreen(payload);
}

void QuestCell::ShowInfoPopUp() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    engine::GameObject* canvas = CurrentTopCanvas();
    if (!canvas) return;
    engine::GameObject* popUp = engine::Resources::Instantiate(POPUP_PATH, canvas);
    if (!popUp) return;
    if (auto* view = popUp->GetComponent<QuestPopUp>()) view->SetValues(quest_data);
}

void QuestCell::ClaimButtonAction() {
    // The label doubles as the state: once SetValues has written "CLAIMED", further taps send
    // nothing.
    if (!claimButtonText || claimButtonText->text() != "CLAIM") return;
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    if (CurrentTopCanvas()) Spinner::Current().Start(*CurrentTopCanvas());
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    HomeAPI(api).UpdateQuestClaim(quest_data.quest_id, [self = engine::Ref<QuestCell>(this)](bool success, bool) {
        // The spinner is stopped before the cell is checked, so it does not stay up when the cell
        // has gone before the reply.
        Spinner::Current().Stop();
        if (self) self->OnClaimReply(success);
    });
}

void QuestCell::OnClaimReply(bool success) {
    // A failed claim changes nothing, so the label still reads "CLAIM" and the user can try again.
    if (!success) return;
    AnalyticsManager::FireAnalyticsEvent("Quest", {{"ActivityType", quest_data.activity}, {"Quest_Name", quest_data.name}});
    // Each pack or box line raises its own alert, so a quest with two of them shows two.
    for (const QuestReward& reward : quest_data.reward_settings)
        if (GrantClaimedReward(reward, "Quest") == RewardGrant::Inventory) CreateRewardClaimPopup();
    quest_data.claimed = true;
    SetValues();
}

void QuestCell::CreateRewardClaimPopup() const {
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    alerts->CreateAlert("INFORMATION", "Your rewards are added to your inventory", AlertType::Information, {"OK"}, {});
}

}  // namespace game
