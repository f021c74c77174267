/*
 * Runs the trade scene's three tabs and loads the first page of their trade lists. Start reads the
 * scene hand-over, hides the tab views and lets ShowTab bring one up, with previousSelectedTabView
 * recording which view is current. Enabling a list panel runs its OnEnable, which requests page
 * one through LoadFirstPage. Sub-screens hide the current view, and the dismissal hooks bring it
 * back or move to another tab. Reply, reload and alert callbacks hold an engine::Ref and check it,
 * since they can outlive the screen.
 */
#include "src/market/trade/TradeViewController.h"

#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/AlertModel.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/services/ChatService.h"
#include "src/market/MarketScreens.h"
#include "src/market/trade/AllTradesView.h"
#include "src/market/trade/TradeAPI.h"
#include "src/model/UserDetailsResponseModel.h"

#include "engine/core/World.h"
#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace game {

namespace {

// Seconds between handing the trades to the list and its Reload; the spinner keeps running until
// then.
constexpr float ENABLE_DELAY = 1.0f;

// Without a viewer the level falls back to 0, so a request can still be built.
FilterBody LevelBody(int cardType) {
    FilterBody body;
    const UserDetailsResponseModel* user = market::Viewer();
    body.attributes.level = user ? user->score.level : 0;
    body.attributes.filter_card_type = cardType;
    return body;
}

// Hands a first page to list a second after it came; a time-out offers RELOAD.
void LoadFirstPage(engine::Behaviour& owner, const engine::Ref<AllTradesView>& list, EMyTradeCellType status,
                   std::function<void()> reload) {
    market::StartSpinner();
    // Shared by the three requests below. Each early return stops the spinner itself, while
    // success leaves that to the delayed step.
    auto onReply = [self = engine::Ref(&owner), list, reload](bool ok, std::vector<TradeResponse> trades, bool isTimeout) {
        if (!self || !list) return market::StopSpinner();
        if (!ok) {
            market::StopSpinner();
            // Only a time-out offers the reload; other failures end here and leave the list's data
            // untouched.
            if (isTimeout) market::TimedOut(reload);
            return;
        }
        list->SetData(std::move(trades));
        // The list is checked again because it may go during the delay; the spinner stops either
        // way.
        engine::Invoke(*self, "EnableView", ENABLE_DELAY, [list] {
            if (list) list->Reload();
            market::StopSpinner();
        });
    };
    const TradeAPI trades(GameServices::Current().api());
    // Rejected is tested first, so it wins over the list's own filter type. Its reply carries an
    // extra string, which the wrapper drops to fit onReply.
    if (status == EMyTradeCellType::Rejected) {
        trades.GetMyTrades(LevelBody(2), "0", TradeListModel::PAGE_SIZE,
                           [onReply](bool ok, std::vector<TradeResponse> list, std::string, bool isTimeout) {
                               onReply(ok, std::move(list), isTimeout);
                           });
    } else if (list->tradeFilterType == ETradeCellType::All) {
        trades.GetTradesList(ETradeCellType::All, 0, TradeListModel::PAGE_SIZE, LevelBody(0), EMyTradeCellType::Active, onReply);
    } else {
        // The status goes out twice: as a number in the body's card type filter and as the status
        // argument.
        trades.GetTradesList(ETradeCellType::Alerts, 0, TradeListModel::PAGE_SIZE, LevelBody(static_cast<int>(status)),
                             status, onReply);
    }
}

}  // namespace

// Runs at each enable, so coming back to the tab requests the first page again.
void AllTradesPanel::OnEnable() { GetData(); }

void AllTradesPanel::GetData() {
    if (!allTrades) return;
    LoadFirstPage(*this, allTrades, EMyTradeCellType::Active, [self = engine::Ref(this)] {
        if (self) self->GetData();
    });
}

void TradeMyActivityTabs::OnEnable() {
    if (!allTabs.empty() && allTabs[0]) allTabs[0]->SetIsOnWithoutNotify(tradeType == EMyTradeCellType::Active);
    // Tab order has to match the enum's numbers, since the index is compared with the status
    // directly. The silent setter keeps the toggles from starting a load of their own beside the
    // GetData below.
    for (std::size_t i = 0; i < allTabs.size(); ++i) {
        if (allTabs[i]) allTabs[i]->SetIsOnWithoutNotify(static_cast<int>(i) == static_cast<int>(tradeType));
    }
    GetData();
}

// Acts only on a toggle that is now on and differs from currentTab. Moving from 0 to 2, a call for
// 0 finds its toggle off and returns, and the call for 2 loads.
void TradeMyActivityTabs::SelectTab(int index) {
    if (index < 0 || index >= static_cast<int>(allTabs.size()) || !allTabs[static_cast<std::size_t>(index)] ||
        !allTabs[static_cast<std::size_t>(index)]->isOn() || index == currentTab) {
        return;
    }
    // currentTab is -1 until the first load, so a selection made before it stays silent.
    if (currentTab != -1) market::Play(ESoundEffect::generic_tap);
    currentTab = index;
    tradeType = static_cast<EMyTradeCellType>(index);
    GetData();
}

void TradeMyActivityTabs::GetData() {
    if (!list) return;
    const EMyTradeCellType status = tradeType;
    // Keeping currentTab in step here makes a later SelectTab for the status already loaded do
    // nothing.
    currentTab = static_cast<int>(status);
    list->SetStatus(status);
    // The status is captured by value because tradeType is back to Active before a reload can run;
    // the callback restores it first.
    LoadFirstPage(*this, list, status, [self = engine::Ref(this), status] {
        if (!self) return;
        self->tradeType = status;
        self->GetData();
    });
    // A notification's choice serves this load only.
    tradeType = EMyTradeCellType::Active;
}

void TradeViewController::Start() {
    MosvalBase::Start();
    // The trade rows' chat dots and the trade chat read the chat client's private history.
    ChatService::Current().InitChat();
    // Has to come before ShowTab: it may change currentTab, and it sets the activity status that
    // the view's OnEnable uses for its load.
    ReadHandOver();
    for (std::size_t i = 0; i < tabViews.size(); ++i) {
        if (tabViews[i]) tabViews[i]->SetActive(false);
    }
    ShowTab(currentTab);
    if (SceneHandler) SceneHandler->OnSceneLoaded();
}

void TradeViewController::ReadHandOver() {
    SceneController* scenes = NavigationServices::Current().sceneController();
    const OptionalTable* table = scenes && scenes->Data ? &scenes->Data->data : nullptr;
    if (!table || !*table) {
        // The intro is considered only when no hand-over came; a deep link goes straight to its
        // content.
        engine::Invoke(*this, "ShowIntroTutorial", INTRO_DELAY, [this] { ShowIntroTutorial(); });
        return;
    }
    // Each key is optional, and a missing one leaves its field as it was.
    if (const int* tab = TableValue<int>(*table, SceneController::LOAD_TAB)) currentTab = *tab;
    if (const auto* type = TableValue<std::string>(*table, SceneController::NOTIFICATION_TYPE)) deeplinkNotificationType = *type;
    if (const auto* origin = TableValue<std::string>(*table, SceneController::SUB_DATA)) subData = *origin;
    const TradeResponse* trade = TableValue<TradeResponse>(*table, SceneController::DATA);
    const auto* wanted = TableValue<std::vector<Card>>(*table, SceneController::PREFERRED_CARDS);
    const auto* given = TableValue<std::vector<Card>>(*table, SceneController::PROPOSED_CARDS);
    // Needs a trade as well as a type. Clearing the type afterwards makes the notification count
    // once.
    if (currentTab == 2 && trade && !deeplinkNotificationType.empty() && myActivityTabs) {
        myActivityTabs->SetTradeType(StatusForNotification(deeplinkNotificationType));
        deeplinkNotificationType.clear();
    }
    // A card hand-over may come without a trade; the details then start from an empty response
    // that carries just the two card lists.
    if (currentTab == 0 && subData == "Trade") {
        SetTradeDetails(trade ? std::optional<TradeResponse>(*trade) : std::nullopt, wanted, given);
    }
}

// Uses the notifying setter, so the view change is left to the toggle's listener. A toggle already
// on is not set again.
void TradeViewController::SelectTab(int index) {
    if (index < 0 || index >= static_cast<int>(tabs.size()) || !tabs[static_cast<std::size_t>(index)]) return;
    if (tabs[static_cast<std::size_t>(index)]->isOn()) return;
    tabs[static_cast<std::size_t>(index)]->SetIsOn(true);
}

void TradeViewController::Initialize(int index) {
    currentTab = index;
    SelectTab(index);
}

void TradeViewController::ShowTab(int index) {
    if (index < 0 || index >= static_cast<int>(tabViews.size())) return;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        // Set silently so the toggles don't report back while the tab is being changed. For index
        // 1 they end up off, on, off.
        if (tabs[i]) tabs[i]->SetIsOnWithoutNotify(static_cast<int>(i) == index);
    }
    currentTab = index;
    engine::GameObject* view = tabViews[static_cast<std::size_t>(index)].get();
    // Hides the old view and records the new one before it is enabled, so two tabs don't show
    // together.
    OnToggleAction(view);
    if (view) view->SetActive(true);
    SetEvents();
}

void TradeViewController::ForgetHandOver() {
    tradeDetails.reset();
    subData.clear();
}

// Finds the tab the sub-screens were opened from. currentTab can't tell, as MoveSelection may
// already have set it to the target; without a match the answer is 0.
int TradeViewController::SubScreensTab() const {
    for (std::size_t i = 0; i < tabViews.size(); ++i) {
        if (tabViews[i] && tabViews[i] == previousSelectedTabView) return static_cast<int>(i);
    }
    return 0;
}

// Without sub-screens the tab changes at once. Over tab 1 or 2 the sub-screens are dismissed
// first, and over tab 0 the user is asked.
void TradeViewController::MoveSelection(int index, bool on) {
    market::Play(ESoundEffect::generic_tap);
    if (!on || index < 0 || index >= static_cast<int>(tabViews.size())) return;
    if (tabViews[static_cast<std::size_t>(index)] && tabViews[static_cast<std::size_t>(index)]->activeSelf()) return;
    UIManager* ui = UIManager::Instance();
    const int subScreens = ui ? ui->GetSubViewCount() : 0;
    if (subScreens < 1) {
        if (index != 0) ForgetHandOver();
        return ShowTab(index);
    }
    const int from = SubScreensTab();
    // Set before any dismissal, because OnDismissedSubviews shows the tab that currentTab names.
    currentTab = index;
    SetEvents();
    // The tab's own view is hidden under its sub-screens, so a tap on its toggle passes the
    // activeSelf check and is caught here.
    if (from == index) return;
    if (from != 0) return market::DismissAllSubviews();
    // A composer of the create tab is open: leaving it asks first.
    AlertViewController* alerts = ui ? ui->alertViewController() : nullptr;
    if (!alerts) return;
    AlertModel model;
    model.title = "CONFIRM";
    model.description = "ARE YOU SURE YOU WANT TO GO BACK?";
    model.buttonTitles = {"CANCEL", "OK"};
    model.alertType = AlertType::Confirmation;
    model.buttonTapped = [self = engine::Ref(this), index, from](bool ok) {
        if (!self) return;
        // CANCEL undoes the early change: going from 0 to 1, currentTab returns to 0 and the
        // toggles follow silently, with the composer still open.
        if (!ok) {
            self->currentTab = from;
            for (std::size_t i = 0; i < self->tabs.size(); ++i) {
                if (self->tabs[i]) self->tabs[i]->SetIsOnWithoutNotify(static_cast<int>(i) == from);
            }
            return;
        }
        self->ForgetHandOver();
        market::DismissAllSubviews();
        self->ShowTab(index);
    };
    alerts->CreateAlert(std::move(model), false);
}

// A null view hides the old one and clears the record. The same view is left on, so its list
// doesn't load again.
void TradeViewController::OnToggleAction(engine::GameObject* view) {
    if (previousSelectedTabView && previousSelectedTabView.get() != view) previousSelectedTabView->SetActive(false);
    previousSelectedTabView = view;
}

void TradeViewController::SetEvents() const {
    static constexpr const char* ACTIVITIES[] = {"TradeCreate", "TradeAll", "MyActivity"};
    if (currentTab >= 0 && currentTab < 3) AnalyticsManager::FireActivity(ACTIVITIES[currentTab]);
}

// Replaces the details as a whole: the card lists come from the two pointers even if the trade has
// its own, and null means an empty list.
void TradeViewController::SetTradeDetails(std::optional<TradeResponse> trade, const std::vector<Card>* wanted,
                                          const std::vector<Card>* given) {
    tradeDetails = trade ? std::move(*trade) : TradeResponse{};
    tradeDetails->preferred_cards = wanted ? *wanted : std::vector<Card>{};
    tradeDetails->offered_cards = given ? *given : std::vector<Card>{};
}

void TradeViewController::ShowIntroTutorial() {
    engine::Preferences& preferences = engine::Preferences::Instance();
    engine::GameObject* canvas = market::TopCanvas();
    // The key is written only by the OK button, so an intro left without it is shown again on a
    // later visit.
    if (preferences.HasKey(INTRO_KEY) || !canvas) return;
    engine::GameObject* intro = engine::Resources::Instantiate(INTRO_PATH, canvas);
    engine::GameObject* ok = intro ? intro->FindChild("Panel/OkButton") : nullptr;
    auto* button = ok ? ok->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    const engine::Ref<engine::GameObject> overlay(intro);
    button->onClick.Add([overlay] {
        market::Play(ESoundEffect::button_tap);
        engine::Preferences::Instance().SetInt(INTRO_KEY, 1);
        if (overlay) engine::Destroy(overlay.get());
    });
}

// A sub-screen hides the tab's content until the last one goes.
void TradeViewController::OnAddSubView() {
    if (previousSelectedTabView) previousSelectedTabView->SetActive(false);
}

void TradeViewController::OnRemoveLastSubView() {
    // Enabling the view would run its panel's OnEnable and start a request for a scene that is
    // being left.
    if (LeavingScene()) return;
    if (previousSelectedTabView) previousSelectedTabView->SetActive(true);
}

void TradeViewController::OnDismissedSubviews(const std::any& data) {
    if (LeavingScene()) return;
    // The value itself isn't read; its presence means tab 2. Hiding the view first makes ShowTab
    // enable it anew, so the activity list reloads even if that tab was already current.
    if (data.has_value()) {
        if (previousSelectedTabView) previousSelectedTabView->SetActive(false);
        previousSelectedTabView = nullptr;
        return ShowTab(2);
    }
    if (tabViews.empty()) return;
    // The tab already on screen stays as it is, as a tap on its own toggle would leave it.
    if (currentTab >= 0 && currentTab < static_cast<int>(tabViews.size())) {
        const engine::Ref<engine::GameObject>& shown = tabViews[static_cast<std::size_t>(currentTab)];
        if (shown && shown->activeSelf() && shown == previousSelectedTabView) return;
    }
    // Reached when the current tab's view is hidden or the tab was changed under the sub-screens.
    if (previousSelectedTabView) previousSelectedTabView->SetActive(false);
    previousSelectedTabView = nullptr;
    ShowTab(currentTab);
}

bool TradeViewController::LeavingScene() {
    const SceneController* scenes = NavigationServices::Current().sceneController();
    // With no scene controller or no hand-over data, the scene counts as staying.
    return scenes && scenes->Data && scenes->Data->sceneId != SceneType::TradeScene;
}

}  // namespace game
