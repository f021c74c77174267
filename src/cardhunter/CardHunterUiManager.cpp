/*
 * Runs card hunter's screen as a small state machine over the map, the camera view and the
 * captured cards. Setstate is the one place that switches: it destroys the views in stateviews,
 * resets what the states share, then sets up the new state. The map object is built once and
 * afterwards only hidden, while other views are made anew on each visit. Captured cards arrive
 * asynchronously, so their handler checks currentstate before showing them.
 */
#include "src/cardhunter/CardHunterUiManager.h"

#include "src/cardhunter/CardHunterController.h"
#include "src/cardhunter/CardHunterSpinner.h"
#include "src/cardhunter/map/Maps.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/core/navigation/TopPanel.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/CardListPanel.h"
#include "src/core/services/Spinner.h"
#include "src/model/FilterBody.h"
#include "src/ui/ShownObject.h"
#include "src/ui/Timer.h"

#include "engine/core/World.h"
#include "engine/device/AppLifecycle.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

namespace game {

void CardHunterUiManager::OnEnable() {
    // Away from the map the back key (and the top bar's left button) steps back towards it.
    _back = BackKey::Register(BackRow::CardHunter, [this] { BackEvent(); },
                              [this] { return currentstate != CardHunterState::Map; });
    // Pausing in the camera view goes straight to Setstate instead of BackEvent, so it sends no
    // CardHunt event. Coming back asks for the remaining reward time again.
    _resume = engine::AppLifecycle::Instance().onPause.Subscribe([this](bool paused) {
        if (paused && currentstate == CardHunterState::ArView) Setstate(CardHunterState::Map);
        if (!paused) GetRemainingTimeForReward();
    });
}

// Both registrations hold lambdas that capture the bare this pointer, so they must be released
// before the object goes away.
void CardHunterUiManager::OnDisable() {
    _back.Release();
    _resume.Release();
}

void CardHunterUiManager::Start() {
    GetRemainingTimeForReward();
    HideVenueView();
    AnalyticsManager::FireAnalyticsEvent("cardHunter", nlohmann::ordered_json::object());
}

void CardHunterUiManager::OnDestroy() {
    if (cardCaptureCountDownTimer) cardCaptureCountDownTimer->DestroyTime();
}

// Copies the timer's text to the label on every frame; before a timer exists the label keeps its
// last text.
void CardHunterUiManager::Update() {
    if (cardCaptureCountDownTimer && CountDownTimerText)
        CountDownTimerText->SetText(cardCaptureCountDownTimer->GetFormatedText());
}

void CardHunterUiManager::ShowTopBarImage(bool back) const {
    SceneHandler* scene = NavigationServices::Current().GetSceneHandler();
    if (!scene || !scene->topPanel) return;
    scene->topPanel->gameObject().SetActive(true);
    scene->topPanel->SetImage(ButtonSide::Left, back ? TopBarImages::Back : TopBarImages::Settings);
}

// Calling this with the current state also rebuilds its views and resets the attempt counters.
// Anything that needs those counters has to read them first, as BackEvent does.
void CardHunterUiManager::Setstate(CardHunterState state) {
    for (auto& view : stateviews) {
        if (view) engine::Destroy(*view);
    }
    stateviews.clear();
    SetShown(rewardpanel, false);
    Spinner::Current().Stop();
    // Has to be set before the switch: RequestCapturedCards can answer within the call when no
    // card list panel is registered, and OnCapturedCards drops replies outside the CardCollection
    // state.
    currentstate = state;
    SetShown(bgpanel, true);
    SetShown(mapObject, false);
    if (CardHunterController::Instance) CardHunterController::Instance->cardCaptureTried = false;
    captureAttempts = 0;
    SetShown(plusButton, true);
    switch (state) {
        case CardHunterState::CardCollection:
            ShowTopBarImage(true);
            SetShown(plusButton, false);
            if (!canShowMenu) HidemenuView();
            SetShown(rewardpanel, false);
            RequestCapturedCards();
            CloseToastMessage(true);
            break;
        case CardHunterState::ArView:
            if (engine::GameObject* view = engine::Resources::Instantiate(AR_VIEW_PATH, &gameObject()))
                stateviews.emplace_back(view);
            HideVenueView();
            SetShown(plusButton, false);
            ShowTopBarImage(true);
            CloseToastMessage(true);
            SetCaptureMode(true);
            break;
        case CardHunterState::Map:
            SetShown(rewardpanel, true);
            // The map is created on the first visit only, and before SetCaptureMode below, which
            // does nothing without a map object.
            if (!mapObject && mapCanvas) mapObject = engine::Resources::Instantiate(MAP_PATH, mapCanvas.get());
            SetShown(mapObject, true);
            ShowTopBarImage(false);
            SetShown(bgpanel, false);
            SetCaptureMode(false);
            break;
    }
}

void CardHunterUiManager::SetCaptureMode(bool on) const {
    Maps* map = mapObject ? mapObject->GetComponent<Maps>() : nullptr;
    if (map) map->mIsInArMode = on;
}

void CardHunterUiManager::CardCollection() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    Setstate(CardHunterState::CardCollection);
}

// Reports an abandoned hunt before returning to the map. Two attempts send Status "Fail" with
// Attempts 2; no attempts and a clear cardCaptureTried send "No Try" without a number. Leaving the
// captured cards sends no event.
void CardHunterUiManager::BackEvent() {
    if (currentstate == CardHunterState::Map) return;
    if (currentstate == CardHunterState::ArView) {
        nlohmann::ordered_json parameters;
        const bool tried = captureAttempts > 0 ||
                           (CardHunterController::Instance && CardHunterController::Instance->cardCaptureTried);
        if (tried) {
            parameters["Status"] = "Fail";
            parameters["Attempts"] = captureAttempts;
        } else {
            parameters["Status"] = "No Try";
        }
        AnalyticsManager::FireAnalyticsEvent("CardHunt", parameters);
    }
    Setstate(CardHunterState::Map);
}

// Any type other than baseCover updates the insert counter. A count of zero or less shows white on
// red, so 0 stands out, while 1 or more shows black on the normal pill colour.
void CardHunterUiManager::ShowCoverCount(CoverType type, int count) {
    engine::Text* text = (type == CoverType::baseCover ? baseCoversText : insertCoversText).get();
    engine::Image* background = (type == CoverType::baseCover ? baseCoverBG : insertCoverBG).get();
    if (text) {
        text->SetText(std::to_string(count));
        text->SetColor(count <= 0 ? engine::Color::White() : engine::Color{0, 0, 0, 1});
    }
    if (background) background->SetColor(count <= 0 ? engine::Color{1, 0, 0, 1} : CardHunterController::hasCoversBGColor);
}

void CardHunterUiManager::RequestCapturedCards() {
    StartCardHunterSpinner();
    CardListPanel* lists = FeatureRegistry::Current().Find<CardListPanel>();
    if (!lists) return OnCapturedCards(false, {}, false);
    FilterBody filter;
    filter.attributes.sortBy = 0;
    filter.attributes.sortOrder = 2;
    filter.attributes.is_L_N = false;
    filter.attributes.src_typ = "card_hunter";
    // The reply is passed through MainThreadQueue so that the UI is touched on the main thread
    // only. The spinner stops outside the check on self, so it ends even when the manager is
    // already destroyed.
    lists->GetAllUserCardMetas(filter, 0, 60, [self = engine::Ref(this)](bool ok, std::vector<Card> cards, bool isTimeout) {
        MainThreadQueue::Enqueue([self, ok, cards = std::move(cards), isTimeout]() mutable {
            Spinner::Current().Stop();
            if (self) self->OnCapturedCards(ok, std::move(cards), isTimeout);
        });
    });
}

// A reply that comes after the user has left the captured cards is dropped. Only a timeout offers
// a retry, which runs the whole request again; other failures leave the list empty.
void CardHunterUiManager::OnCapturedCards(bool ok, std::vector<Card> cards, bool isTimeout) {
    Spinner::Current().Stop();
    if (currentstate != CardHunterState::CardCollection) return;
    if (!ok) {
        if (isTimeout) ShowTimeoutAlert([self = engine::Ref(this)] {
            if (self) self->RequestCapturedCards();
        });
        return;
    }
    CardListPanel* panel = FeatureRegistry::Current().Find<CardListPanel>();
    engine::GameObject* parent = mParentObjForAllCards ? mParentObjForAllCards.get() : &gameObject();
    engine::GameObject* made = panel ? panel->OpenCardList(*parent, std::move(cards), "card_hunter") : nullptr;
    if (!made) return;
    made->transform().SetAnchoredPosition({0, -50});
    // Keeping the list in stateviews lets the next Setstate destroy it.
    stateviews.emplace_back(made);
}

}  // namespace game
