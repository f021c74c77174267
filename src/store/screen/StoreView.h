#pragma once

#include "src/core/chrome/TabBarAnimationHandler.h"
#include "src/core/navigation/MosvalBase.h"
#include "src/core/routing/Others.h"
#include "src/core/seams/ScreenOffers.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/store/brands/BrandRecords.h"
#include "src/model/CoinsBundle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class StoreBrandScrollView;
class StoreCoinsScrollView;

// The store's main screen: five tabs (0 PACKS, 1 BOXES, 2 COINS, 3 VIP, 4 POWER UPS), the
// brand lists and coin bundles loaded at start, the tab and item a deep link names, and the
// list panel a brand opens.
class StoreView : public MosvalBase, public StoreScreen {
public:
    // The bottom menu closes the store's sub-screen and puts its first tab back.
    MenuLeave LeaveForMenu(int subViews) override;
    static constexpr int COINS_TAB = 2;
    static constexpr int VIP_TAB = 3;
    static constexpr int DEALS_TAB = 4;
    static constexpr float OPEN_BRAND_DELAY = 0.05f;
    static constexpr float MARKER_SECONDS = 0.2f;

    // StoreScreen: the top bar and the bottom menu ask for the tab while the store is up.
    TabBarAnimationHandler* MainScreenTabBar() override { return tabBarAnimationHandler.get(); }
    int StoreCurrentTab() const override { return currentTab; }

    // The tab bar's action; also called after the replies.
    void SelectTab(int type);
    void ShowStore();
    void DataLoaded(bool isSessionExpired);
    void RefreshTableView();
    // The selected brand's list loaded again (a purchase or an offer's end changed it): its cell
    // is tapped anew with the carousel's remembered name forgotten. Nothing without a store.
    static void ReloadSelectedBrand();
    // Reads the user's record again and shows its coins in the top panel.
    static void RefreshUserCoins();
    // The deep link's item: the last brand cell of the tab's list loads it, highlighted.
    void OpenBrand();
    void FreeCoinButtonAction();
    void OnAddSubView() override;
    void OnRemoveLastSubView() override;
    // The two start-up replies; they may come in either order.
    void OnBrandsReply(bool success, int status, std::optional<BrandData> data);
    void OnCoinsReply(bool success, int status, std::vector<CoinsBundle> bundles);

    // Set by the template.
    std::vector<engine::Ref<engine::Toggle>> allTabs;
    engine::Ref<engine::GameObject> tabSelectionTrans;
    engine::Ref<engine::Text> wipText;
    engine::Ref<StoreBrandScrollView> packsTableView;
    engine::Ref<StoreBrandScrollView> boxesTableView;
    engine::Ref<StoreCoinsScrollView> coinsTableView;
    engine::Ref<StoreBrandScrollView> vipTableView;
    engine::Ref<engine::GameObject> powerScrollView;
    engine::Ref<TabBarAnimationHandler> tabBarAnimationHandler;
    engine::Ref<engine::GameObject> _packsList;
    engine::Ref<engine::GameObject> contentPanel;  // hidden while a sub-screen is shown

    std::string drivenFrom;
    std::optional<UserDetailsResponseModel> userDetails;
    std::vector<BrandDetail> packsList;
    std::vector<BrandDetail> boxesList;
    std::vector<BrandDetail> vipList;
    std::optional<std::vector<CoinsBundle>> coinsBundleList;
    int currentTab = 0;
    std::optional<Others> deepLinkData;
    engine::Ref<engine::GameObject> _selectedBrandObject;
    bool brandLoaded = false;
    bool coinsLoaded = false;
    bool vipFirstTime = true;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The brand list of tab 0, 1 or 3; null for the others.
    StoreBrandScrollView* BrandListOf(int tab) const;
    bool IsOn(int tab) const;
    // The failure of a start-up list that is not a 401: the standard alert; RELOAD asks again.
    void ShowReloadAlert(bool brands);
    void RequestBrands();
    void RequestCoins();
    void SetCoinsNotice();
    int LoadTab() const;

    std::optional<int> _loadTab;
    bool _reloadOffered = false;  // the alert that asks again is up
    bool _brandsFailed = false;
    bool _coinsFailed = false;
};

}  // namespace game
