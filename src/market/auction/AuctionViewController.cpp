/*
 * Runs the auction hub and the tabs of its browser. On start the hub reads which tab another scene
 * asked for, opens it, and loads the fee text; its buttons open the create, browse and own-list
 * screens after checking the user. Both classes bring up a list the same way: initialize it while
 * hidden, then enable it after ENABLE_DELAY, because it is the enable that makes the list fetch.
 */
#include "src/market/auction/AuctionViewController.h"

#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/VipStatus.h"
#include "src/market/MarketScreens.h"
#include "src/market/auction/AuctionCell.h"
#include "src/market/auction/AuctionCreation.h"
#include "src/market/auction/AuctionCreationRules.h"
#include "src/market/auction/AuctionListView.h"
#include "src/market/auction/AuctionRecords.h"
#include "src/model/UserDetailsResponseModel.h"

#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

void AuctionViewController::Start() {
    MosvalBase::Start();
    if (auto* vip = FeatureRegistry::Current().Find<VipStatus>()) vip->CheckUserVIP();
    ReadHandOver();
    if (SceneHandler) SceneHandler->OnSceneLoaded();
    market::StartSpinner();
    // The reply can come after the screen is gone. The spinner is stopped before the checks, so it
    // also ends when the screen, the user or the text is missing.
    market::RefreshUser([self = engine::Ref(this)](const UserDetailsResponseModel* user) {
        market::StopSpinner();
        if (!self || !user || !self->AuctionInfoText) return;
        self->AuctionInfoText->SetText(AuctionFeeText(user->auctionBaseData));
    });
}

// Reads the data handed over by the scene change. Without a table or a tab value the hub stays as
// it is, and the branches run the same methods as the buttons, with the same checks.
void AuctionViewController::ReadHandOver() {
    SceneController* scenes = NavigationServices::Current().sceneController();
    const OptionalTable* table = scenes && scenes->Data ? &scenes->Data->data : nullptr;
    if (!table || !*table) return;
    const int* tab = TableValue<int>(*table, SceneController::LOAD_TAB);
    if (!tab) return;
    switch (static_cast<EAuctionTab>(*tab)) {
        case EAuctionTab::MyActivity: {
            // The notification names one auction: it opens over the user's list.
            if (const auto* auction = TableValue<AuctionData>(*table, SceneController::DATA)) _openAuctionId = auction->_id;
            return OnViewMyAuction();
        }
        case EAuctionTab::Auctions: return OnViewAllAuction();
        case EAuctionTab::CreateAuction: {
            const auto* cards = TableValue<std::vector<Card>>(*table, SceneController::PROPOSED_CARDS);
            // Missing cards clear the pick, so the creation screen can tell no proposal from a
            // proposed list.
            auctionCards = cards ? std::optional<std::vector<Card>>(*cards) : std::nullopt;
            return OnAuctionCreate();
        }
    }
}

void AuctionViewController::OnAuctionCreate() {
    market::Play(ESoundEffect::button_tap);
    const UserDetailsResponseModel* user = market::Viewer();
    if (!user) return;
    const AuctionBaseData& fees = user->auctionBaseData;
    // The guard decides from registration, VIP state, fees, coins and card count, and only Create
    // goes on to the screen. The other cases each end with their own prompt.
    switch (CheckAuctionCreate(market::IsRegisteredUser(), VipStatus::IsVip(), fees, user->score.coins, user->score.cards)) {
        case AuctionCreateGuard::Register: return market::AskToRegister();
        case AuctionCreateGuard::DailyLimit:
            return market::Inform("AUCTION LIMIT", AuctionLimitText(fees.per_day_limit), [] { market::ShowCoinsPopUp(); });
        case AuctionCreateGuard::NeedCoins: return market::ShowCoinsPopUp();
        case AuctionCreateGuard::NoCards: return market::Inform("INFORMATION", "NO CARDS ARE AVAILABLE TO CREATE AUCTION");
        case AuctionCreateGuard::Create: break;
    }
    engine::GameObject* screen = market::PushSubScreen(AuctionCreation::TEMPLATE_PATH);
    // The search includes inactive children, so the creation component is found even if its object
    // is still off.
    if (auto* creation = screen ? screen->GetComponentInChildren<AuctionCreation>(true) : nullptr) creation->Initialize(auctionCards);
}

void AuctionViewController::OnViewAllAuction() {
    market::Play(ESoundEffect::button_tap);
    if (!market::IsRegisteredUser()) return market::AskToRegister();
    market::PushSubScreen(BROWSER_PATH);
}

void AuctionViewController::OnViewMyAuction() {
    market::Play(ESoundEffect::button_tap);
    if (!market::IsRegisteredUser()) return market::AskToRegister();
    auctionListPanel = market::PushSubScreen(MY_AUCTIONS_PATH);
    auto* list = auctionListPanel ? auctionListPanel->GetComponentInChildren<AuctionListView>(true) : nullptr;
    if (!list) return;
    // The order matters: the flag is set first, then the list is switched off, so that the later
    // switch to active is a fresh enable and loads it.
    list->InitializeView();
    list->gameObject().SetActive(false);
    engine::Invoke(*this, "EnableView", ENABLE_DELAY, [this] { EnableView(); });
}

void AuctionViewController::EnableView() {
    // The list is looked up again because the screen may have gone during the delay.
    auto* list = auctionListPanel ? auctionListPanel->GetComponentInChildren<AuctionListView>(true) : nullptr;
    if (!list) return;
    list->gameObject().SetActive(true);
    if (_openAuctionId.empty()) return;
    AuctionData auction;
    // Taking the id also empties it, so the details open once and not on each later enable. Only
    // the id is filled in, so the details can't rely on the other fields of this record.
    auction._id = std::exchange(_openAuctionId, {});
    AuctionCell::OpenDetails(auction, list);
}

// The hub's entries are hidden while a sub screen is open and come back in OnRemoveLastSubView.
void AuctionViewController::OnAddSubView() {
    MosvalBase::OnAddSubView();
    if (auctionCreatePanel) auctionCreatePanel->SetActive(false);
}

void AuctionViewController::OnRemoveLastSubView() {
    auctionCards.reset();  // a later create starts with an empty pick
    MosvalBase::OnRemoveLastSubView();
    if (auctionCreatePanel) auctionCreatePanel->SetActive(true);
}

void AuctionSubTabs::OnEnable() {
    market::RefreshUser([](const UserDetailsResponseModel*) {});
}

void AuctionSubTabs::Start() {
    // The lists are hidden first, so that the delayed enable is a real change of state and starts
    // the load.
    for (auto& view : tabViews) {
        if (view) view->gameObject().SetActive(false);
    }
    // SelectTab refuses a toggle that is off, so this comes before the call. It is set without
    // notice to keep the handler from selecting the tab a first time.
    if (!allTabs.empty() && allTabs[0]) allTabs[0]->SetIsOnWithoutNotify(true);
    AnalyticsManager::FireActivity("AuctionAll");
    SelectTab(0);
}

// Both toggles may report a switch. Going from 0 to 1, the call for 0 finds its toggle off and
// returns, and the call for 1 goes through; a repeat for the current tab is dropped too.
void AuctionSubTabs::SelectTab(int index) {
    if (index < 0 || index >= static_cast<int>(allTabs.size()) || !allTabs[static_cast<std::size_t>(index)]) return;
    if (!allTabs[static_cast<std::size_t>(index)]->isOn() || index == currentTab) return;
    // The first selection, made by Start and not by a tap, has no sound.
    if (currentTab != -1) market::Play(ESoundEffect::generic_tap);
    for (auto& view : tabViews) {
        if (view) view->gameObject().SetActive(false);
    }
    currentTab = index;
    const std::string page = index == 1 ? "Auctions_All" : "Auctions_Featured";
    if (index < static_cast<int>(tabViews.size()) && tabViews[static_cast<std::size_t>(index)]) {
        tabViews[static_cast<std::size_t>(index)]->InitializeView();
    }
    // A quick second switch cancels the first one's enable, so just one stays pending. EnableView
    // reads currentTab when it runs and shows the list chosen last.
    engine::CancelInvoke(*this, "EnableView");
    engine::Invoke(*this, "EnableView", AuctionViewController::ENABLE_DELAY, [this] { EnableView(); });
    AnalyticsManager::FirePage(page, "");
}

void AuctionSubTabs::EnableView() {
    if (currentTab < 0 || currentTab >= static_cast<int>(tabViews.size())) return;
    if (auto& view = tabViews[static_cast<std::size_t>(currentTab)]) view->gameObject().SetActive(true);
}

}  // namespace game
