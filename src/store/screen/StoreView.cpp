/*
 * Runs the store's main screen, from its start-up requests to the switching of tabs. Start reads
 * the data handed over by the scene controller and asks for brands and coin bundles; their replies
 * are passed through the main thread queue, and DataLoaded shows the store once brandLoaded and
 * coinsLoaded are both set. After that SelectTab swaps the visible list. currentTab is the state
 * most steps share: it decides which list is refreshed and which parts are hidden while a
 * sub-screen is open.
 */
#include "src/store/screen/StoreView.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"
#include "src/store/screen/StoreVisitsState.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/core/navigation/UIManager.h"
#include "src/net/APIHandler.h"
#include "src/base/MainThreadQueue.h"
#include "src/store/brands/BrandItem.h"
#include "src/store/brands/BrandItemsSelection.h"
#include "src/store/coins/StoreCoinsScrollView.h"
#include "src/store/brands/StoreListPanels.h"
#include "src/store/vip/VIPManager.h"
#include "src/store/StoreAPI.h"

#include "engine/anim/Tweens.h"
#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"

#include <array>

namespace game {

namespace {

// Both arrays are indexed by tab number, so their entries have to stay in tab order: tab 3 reports
// the page "VIP" and the activity "StoreVIP".
constexpr std::array<const char*, 5> PAGE_NAMES = {"PACKS", "BOXES", "COINS", "VIP", "POWER UPS"};
constexpr std::array<const char*, 5> ACTIVITIES = {"StorePacks", "StoreBox", "StoreCoins", "StoreVIP", "StoreDeal"};
constexpr const char* OFFER_WALL_PANEL = "Prefabs/Store/OfferWallPanel";
constexpr float ONE_FRAME_SECONDS = 1.0f / 60;
constexpr const char* NO_COINS_TEXT = "Coins\nare not available";

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void StoreView::Awake() {
    MosvalBase::Awake();
    if (tabBarAnimationHandler) tabBarAnimationHandler->tabAction = [this](int tab) { SelectTab(tab); };
    // The top bar and the bottom menu ask the store for its tab while it is up.
    FeatureRegistry::Current().Offer<StoreScreen>(*this, "store");
}

void StoreView::OnDestroy() {
    // The action holds a plain pointer to this store, so it is removed before the store goes;
    // otherwise a later tap on the tab bar would call into a destroyed object.
    if (tabBarAnimationHandler) tabBarAnimationHandler->tabAction = nullptr;
    FeatureRegistry::Current().Withdraw<StoreScreen>(*this);
    MosvalBase::OnDestroy();
}

void StoreView::Start() {
    MosvalBase::Start();
    currentTab = 0;
    SceneController* scenes = NavigationServices::Current().sceneController();
    if (scenes && scenes->Data && scenes->Data->data) {
        const KeyValueTable& table = *scenes->Data->data;
        // Each entry is taken only if it has the expected type: any_cast on a pointer gives null
        // for another type, and the member then keeps its previous value.
        if (auto it = table.find(SceneController::DATA); it != table.end())
            if (const auto* payload = std::any_cast<Others>(&it->second)) deepLinkData = *payload;
        if (auto it = table.find(SceneController::LOAD_TAB); it != table.end())
            if (const auto* tab = std::any_cast<int>(&it->second)) _loadTab = *tab;
    }
    {
        Spinner::Current().Stop();
        drivenFrom = StoreVisitsState::Current().storeDriven;
    }
    DataHandler* data = GameServices::Current().data();
    if (const UserDetailsResponseModel* user = GameServices::Current().user()) {
        userDetails = *user;
    } else if (data) {
        // The reply may come after the screen has gone, so it holds a Ref and checks it before
        // writing.
        data->GetUpdatedUserDetails(true, [self = engine::Ref(this)](std::optional<UserDetailsResponseModel> user) {
            if (self && user) self->userDetails = std::move(user);
        });
    }
    if (VIPManager* vip = VIPManager::Instance()) vip->CheckUserVIP();
    SetShown(wipText ? &wipText->gameObject() : nullptr, false);
    RequestBrands();
    RequestCoins();
    RefreshUserCoins();
}

void StoreView::RefreshUserCoins() {
    DataHandler* data = GameServices::Current().data();
    if (!data) return;
    // The data handler is looked up again when the reply arrives, since the one found before the
    // request may no longer be there. A reply without a user changes nothing.
    data->GetUpdatedUserDetails(true, [](std::optional<UserDetailsResponseModel> user) {
        DataHandler* held = GameServices::Current().data();
        if (!user || !held) return;
        held->userDataModel = user;
        if (NavigationServices::Current().GetSceneHandler())
            if (TopPanel* top = NavigationServices::Current().GetSceneHandler()->topPanel.get()) top->UpdateCoinsDisplay(user->score.coins);
    });
}

void StoreView::RequestBrands() {
    APIHandler* api = GameServices::Current().api();
    // Without an API the request counts as a failed reply with status 0, so the same handler deals
    // with both cases.
    if (!api) return OnBrandsReply(false, 0, std::nullopt);
    StoreAPI(api).GetAllBrands("0", "100", [self = engine::Ref(this)](bool success, int status, std::optional<BrandData> data) {
        // The work is queued so that the screen is touched on the main thread, and self is checked
        // only there, when the task runs. The lambda is mutable because data is moved out of it;
        // in a const one the move would become a copy.
        MainThreadQueue::Enqueue([self, success, status, data = std::move(data)]() mutable {
            if (self) self->OnBrandsReply(success, status, std::move(data));
        });
    });
}

void StoreView::RequestCoins() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return OnCoinsReply(false, 0, {});
    StoreAPI(api).GetStoreCoinsList([self = engine::Ref(this)](bool success, int status, std::vector<CoinsBundle> bundles) {
        MainThreadQueue::Enqueue([self, success, status, bundles = std::move(bundles)]() mutable {
            if (self) self->OnCoinsReply(success, status, std::move(bundles));
        });
    });
}

// False for a negative index, one past the end or an empty slot, so a caller that gets true may
// index allTabs with the same number.
bool StoreView::IsOn(int tab) const {
    return tab >= 0 && tab < static_cast<int>(allTabs.size()) && allTabs[static_cast<std::size_t>(tab)] &&
           allTabs[static_cast<std::size_t>(tab)]->isOn();
}

int StoreView::LoadTab() const { return _loadTab.value_or(0); }

StoreBrandScrollView* StoreView::BrandListOf(int tab) const {
    switch (tab) {
        case 0: return packsTableView.get();
        case 1: return boxesTableView.get();
        case VIP_TAB: return vipTableView.get();
        default: return nullptr;
    }
}

// An expired session reports the scene as loaded without showing the store. Otherwise the first of
// the two lists to arrive does nothing here and the second one shows the store, whichever order
// they come in.
void StoreView::DataLoaded(bool isSessionExpired) {
    if (isSessionExpired) {
        if (SceneHandler) SceneHandler->OnSceneLoaded();
        return;
    }
    if (brandLoaded && coinsLoaded) ShowStore();
}

void StoreView::ShowStore() {
    if (IsOn(currentTab) == false && currentTab >= 0 && currentTab < static_cast<int>(allTabs.size()) &&
        allTabs[static_cast<std::size_t>(currentTab)]) {
        allTabs[static_cast<std::size_t>(currentTab)]->SetIsOn(true);
    }
    AnalyticsManager::FireActivity("Store");
    if (currentTab >= 0 && currentTab < static_cast<int>(PAGE_NAMES.size()))
        AnalyticsManager::FirePage(PAGE_NAMES[static_cast<std::size_t>(currentTab)], "");
    for (int tab = 0; tab < static_cast<int>(allTabs.size()); ++tab) {
        if (!IsOn(tab)) continue;
        if (StoreBrandScrollView* list = BrandListOf(tab)) list->gameObject().SetActive(true);
        if (tab == COINS_TAB && coinsTableView) coinsTableView->gameObject().SetActive(true);
        if (tab == DEALS_TAB) SetShown(powerScrollView.get(), true);
        // Only the first tab that is on gets its list shown.
        break;
    }
    // The grid is refreshed about one frame after its list is activated, and the scene is reported
    // as loaded only after that refresh.
    engine::Invoke(*this, "ShowStoreRefresh", ONE_FRAME_SECONDS, [this] {
        RefreshTableView();
        if (SceneHandler) SceneHandler->OnSceneLoaded();
    });
}

// Switches the visible list to the given tab. The tab is recorded even if its toggle is off, but
// then nothing is shown or reported, and the delayed refresh does nothing either unless the toggle
// is on by that time.
void StoreView::SelectTab(int type) {
    if (_packsList) {
        _packsList->SetActive(true);
        // Takes away the first child of the list panel, so a list opened under the former tab does
        // not stay on screen.
        if (_packsList->childCount() > 0) engine::Destroy(_packsList->GetChild(0));
    }
    currentTab = type;
    if (IsOn(type)) {
        // Everything is hidden first and one list shown afterwards, so the former tab need not be
        // known.
        for (StoreBrandScrollView* list : {packsTableView.get(), boxesTableView.get(), vipTableView.get()})
            SetShown(list ? &list->gameObject() : nullptr, false);
        SetShown(coinsTableView ? &coinsTableView->gameObject() : nullptr, false);
        SetShown(powerScrollView.get(), false);
        if (StoreBrandScrollView* list = BrandListOf(type)) {
            list->gameObject().SetActive(true);
            if (auto* carousel = list->GetComponentInChildren<BrandItemsSelection>()) carousel->_flag = false;
        } else if (type == COINS_TAB) {
            // The coins and deals tabs hide the list panel that was shown again at the top; the
            // brand tabs leave it visible.
            SetShown(_packsList.get(), false);
            SetShown(coinsTableView ? &coinsTableView->gameObject() : nullptr, true);
            SetCoinsNotice();
        } else if (type == DEALS_TAB) {
            SetShown(powerScrollView.get(), true);
            SetShown(_packsList.get(), false);
        }
        // The offer appears at most once for each store screen. The flag is used up only when the
        // pop-up is shown, so a VIP user's visit to the tab leaves it set.
        if (type == VIP_TAB && vipFirstTime && !VIPManager::IsUserVIPEnabled()) {
            PopUps::Current().ShowCoinsPopUp("StoreVIP", "VIP", nullptr);
            vipFirstTime = false;
        }
        if (type >= 0 && type < static_cast<int>(PAGE_NAMES.size())) {
            AnalyticsManager::FirePage(PAGE_NAMES[static_cast<std::size_t>(type)], "");
            AnalyticsManager::FireActivity(ACTIVITIES[static_cast<std::size_t>(type)]);
        }
        if (tabSelectionTrans && allTabs[static_cast<std::size_t>(type)]) {
            auto& marker = tabSelectionTrans->transform();
            // The index is in range because IsOn(type) held above. Only x follows the tab: with
            // the tab at x 240 and the marker at y -8, the marker slides to (240, -8) in
            // MARKER_SECONDS.
            const float x = allTabs[static_cast<std::size_t>(type)]->gameObject().transform().localPosition().x;
            engine::Tweens::MoveAnchored(marker, {x, marker.anchoredPosition().y}, MARKER_SECONDS);
        }
    }
    engine::Invoke(*this, "SelectTabRefresh", ONE_FRAME_SECONDS, [this] { RefreshTableView(); });
}

// A list that has not been loaded is different from an empty one: without a list the notice stays
// as it is, with an empty list it shows, and with bundles it is hidden.
void StoreView::SetCoinsNotice() {
    if (!wipText || !coinsBundleList) return;
    wipText->gameObject().SetActive(coinsBundleList->empty());
    if (coinsBundleList->empty()) wipText->SetText(NO_COINS_TEXT);  // as written
}

// Runs from delayed calls, so it looks at currentTab afresh and refreshes whichever tab is on by
// then. The deals tab has no grid to refresh here.
void StoreView::RefreshTableView() {
    if (allTabs.empty() || currentTab < 0 || !IsOn(currentTab)) return;
    if (StoreBrandScrollView* list = BrandListOf(currentTab)) return list->RefreshGrid();
    if (currentTab == COINS_TAB && coinsTableView) coinsTableView->RefreshGrid();
}

void StoreView::OpenBrand() {
    if (!deepLinkData) return;
    const std::string& t = deepLinkData->t;
    // A target that matches none of the names leaves -1, for which BrandListOf gives null, and the
    // method ends without opening anything.
    int tab = -1;
    if (t == "store_packs") tab = 0;
    if (t == "store_boxes") tab = 1;
    if (t == "store_vip") tab = VIP_TAB;
    StoreBrandScrollView* list = BrandListOf(tab);
    engine::GameObject* content =
        list ? list->gameObject().FindChild("ViewPort/Content") : nullptr;
    if (!content || content->childCount() == 0) return;
    // Needs the list's cells to exist already; with four children this takes child 3. The cell is
    // either that child itself or an object of the given name under it.
    engine::GameObject& last = content->GetChild(content->childCount() - 1);
    engine::GameObject* cellObject = last.name() == "BrandItem(Clone)" ? &last : last.FindChild("BrandItem(Clone)");
    BrandItem* cell = cellObject ? cellObject->GetComponent<BrandItem>() : nullptr;
    if (!cell) return;
    // Set before the selection below, so the id is already in place when the brand is opened.
    cell->highlightedId = deepLinkData->pId;
    cell->StoreBrandSelection();
}

void StoreView::FreeCoinButtonAction() {
    AnalyticsManager::FireActivity("StoreEarnCoins");
    SetShown(contentPanel.get(), false);
    if (coinsTableView) SetShown(coinsTableView->gameObject().parent(), false);
    if (UIManager* ui = UIManager::Instance()) ui->CreateSubScreen(OFFER_WALL_PANEL, 0, false);
}

void StoreView::OnAddSubView() {
    SetShown(contentPanel.get(), false);
    if (currentTab == COINS_TAB && coinsTableView) SetShown(coinsTableView->gameObject().parent(), false);
    if (currentTab == DEALS_TAB) SetShown(powerScrollView.get(), false);
}

// Mirrors OnAddSubView part by part. Both read currentTab, so it has to be the same at both calls
// for the hidden parts to come back.
void StoreView::OnRemoveLastSubView() {
    SetShown(contentPanel.get(), true);
    if (currentTab == COINS_TAB && coinsTableView) SetShown(coinsTableView->gameObject().parent(), true);
    if (currentTab == DEALS_TAB) SetShown(powerScrollView.get(), true);
}

}  // namespace game
