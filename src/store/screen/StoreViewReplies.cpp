/*
 * Turns the store's two start replies into the lists on screen. A successful reply is stored, a
 * deep link's target is moved to the front, the result goes to whichever table views exist, and
 * the loaded flag is set before DataLoaded runs. A failure with status 401 goes straight to
 * DataLoaded(true); other failures mark the list as loaded, offer a reload and pass false. The two
 * failure flags remember which requests the shared alert has to repeat.
 */
#include "src/core/services/PopUps.h"
#include "src/store/screen/StoreView.h"

#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/store/coins/StoreCoinsScrollView.h"
#include "src/store/brands/StoreListPanels.h"

#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <utility>

// The two replies the store waits for at start: the brands and the coin bundles.
namespace game {

namespace {

constexpr int SESSION_EXPIRED = 401;

// Walks the brands rather than the ids, so the result keeps the order of the brands and an id
// without a brand adds nothing. Brands A, B, C with ids C, A give A, C.
std::vector<BrandDetail> BrandsNamed(const std::vector<BrandDetail>& brands, const std::vector<std::string>& ids) {
    std::vector<BrandDetail> named;
    for (const BrandDetail& brand : brands)
        if (std::find(ids.begin(), ids.end(), brand._id) != ids.end()) named.push_back(brand);
    return named;
}

// Moves the first item with that id to the front and highlights it.
template <typename Item>
void Feature(std::vector<Item>& items, const std::string& id) {
    auto it = std::find_if(items.begin(), items.end(), [&id](const Item& item) { return item._id == id; });
    // An id that is not in the list leaves the order and the highlights as they were.
    if (it == items.end()) return;
    // Moved out before the erase, which destroys the element and invalidates the iterator. The
    // rest keep their relative order: featuring C in A, B, C gives C, A, B.
    Item found = std::move(*it);
    found.isHighlight = true;
    items.erase(it);
    items.insert(items.begin(), std::move(found));
}

}  // namespace

void StoreView::OnBrandsReply(bool success, int status, std::optional<BrandData> data) {
    if (!success || !data) {
        // An expired session leaves brandLoaded as it was and raises no reload alert.
        if (status == SESSION_EXPIRED) return DataLoaded(true);
        // The tabs stay empty; the store still opens and offers to ask again.
        brandLoaded = true;
        ShowReloadAlert(true);
        return DataLoaded(false);
    }
    std::vector<BrandDetail> brands = std::move(data->brands);
    // Sorted before the lists are picked, because BrandsNamed keeps this order. The sort is
    // stable, so brands with equal brand_order stay as the reply had them.
    std::stable_sort(brands.begin(), brands.end(),
                     [](const BrandDetail& a, const BrandDetail& b) { return a.brand_order < b.brand_order; });
    // An empty id list keeps the boxes already held instead of clearing them; the packs follow the
    // same rule.
    if (!data->box_brand_ids.empty()) boxesList = BrandsNamed(brands, data->box_brand_ids);
    if (!data->pack_brand_ids.empty()) packsList = BrandsNamed(brands, data->pack_brand_ids);
    std::vector<BrandDetail> vipPacks = BrandsNamed(brands, data->vip_pack_brand_ids);
    std::vector<BrandDetail> vipBoxes = BrandsNamed(brands, data->vip_box_brand_ids);
    // The VIP tab gets one of the two lists, the one with more brands. A tie goes to the packs: 2
    // boxes and 2 packs show the packs.
    vipList = vipBoxes.size() > vipPacks.size() ? std::move(vipBoxes) : std::move(vipPacks);

    // Must come before the SetData calls, so that the tables receive the featured order and the
    // changed drivenFrom.
    if (deepLinkData && !deepLinkData->bId.empty()) {
        drivenFrom = "Deeplink";
        const std::string& t = deepLinkData->t;
        if (t == "store_packs") Feature(packsList, deepLinkData->bId);
        if (t == "store_boxes") Feature(boxesList, deepLinkData->bId);
        if (t == "store_vip") Feature(vipList, deepLinkData->bId);
    }
    if (packsTableView) packsTableView->SetData(packsList, drivenFrom, SceneHandler.get(), StoreItemType::Packs);
    if (boxesTableView) boxesTableView->SetData(boxesList, drivenFrom, SceneHandler.get(), StoreItemType::Boxes);
    if (vipTableView) vipTableView->SetData(vipList, drivenFrom, SceneHandler.get(), StoreItemType::VIP);
    brandLoaded = true;
    // A link to the coins is left to OnCoinsReply, which selects its tab once the bundles are in.
    if (deepLinkData && deepLinkData->t != "store_coins") {
        currentTab = LoadTab();
        SelectTab(currentTab);
        // A link with only a brand id stops at the tab; with an item id as well, the brand is
        // opened after the delay.
        if (!deepLinkData->pId.empty() && !deepLinkData->bId.empty())
            engine::Invoke(*this, "OpenBrand", OPEN_BRAND_DELAY, [this] { OpenBrand(); });
    }
    DataLoaded(status == SESSION_EXPIRED);
}

void StoreView::OnCoinsReply(bool success, int status, std::vector<CoinsBundle> bundles) {
    if (!success) {
        if (status == SESSION_EXPIRED) return DataLoaded(true);
        coinsLoaded = true;
        ShowReloadAlert(false);
        return DataLoaded(false);
    }
    coinsBundleList = std::move(bundles);
    const bool toCoins = deepLinkData && deepLinkData->t == "store_coins";
    if (toCoins) {
        drivenFrom = "Deeplink";
        // For coins the bundle is named by pId, whereas the brand lists above are searched by bId.
        if (!deepLinkData->pId.empty()) Feature(*coinsBundleList, deepLinkData->pId);
    }
    if (coinsTableView) coinsTableView->SetData(*coinsBundleList, drivenFrom, SceneHandler.get(), nullptr);
    if (toCoins) {
        currentTab = LoadTab();
        SelectTab(currentTab);
    }
    coinsLoaded = true;
    DataLoaded(status == SESSION_EXPIRED);
}

// Notes the failure before the early return, so a list that fails while the alert is up is still
// covered by it. Brands failing first and coins second give one alert, whose reload sends both
// requests.
void StoreView::ShowReloadAlert(bool brands) {
    (brands ? _brandsFailed : _coinsFailed) = true;
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts || _reloadOffered) return;  // one alert asks again for every list that failed
    _reloadOffered = true;
    // The answer may come after the store is gone, so the callback holds a Ref and tests it first.
    alerts->CreateAlert("INFORMATION", "OOPS! THIS IS TAKING LONGER THAN USUAL.\nPLEASE CHECK BACK IN A WHILE",
                        AlertType::Confirmation, {"RETURN HOME", "RELOAD"}, [self = engine::Ref(this)](bool reload) {
                            if (!self) return;
                            self->_reloadOffered = false;
                            if (!reload) {
                                if (SceneController* scenes = NavigationServices::Current().sceneController())
                                    scenes->SwitchScene(SceneType::HomeScene);
                                return;
                            }
                            // Each flag is cleared before its request goes out, so a second
                            // failure can set it again and raise a new alert.
                            if (std::exchange(self->_brandsFailed, false)) self->RequestBrands();
                            if (std::exchange(self->_coinsFailed, false)) self->RequestCoins();
                        });
}

}  // namespace game
