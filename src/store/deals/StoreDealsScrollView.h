#pragma once

#include "src/model/DealRecords.h"
#include "src/store/deals/StoreDealItem.h"
#include "src/store/cells/StoreGrid.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game {

class StoreDealsScrollView;

// The POWER UPS grid over its panel's deals.
class GridStoreDealsTable : public StoreGrid<StoreDealData, StoreDealItem> {
public:
    void udapteData() { updateData(); }

    engine::Ref<StoreDealsScrollView> adataObject;  // set by the template

protected:
    int ItemCount() const override;
    StoreDealData* ItemAt(int index) override;
    void Fill(StoreDealItem& cell, StoreDealData& item) override;
    // The back's picture first: the loading shine goes with the last, the front one, which
    // loads while the back side is hidden.
    std::vector<std::string> PicturePaths() const override { return {"Icon/FlipPanel/Icon", "Icon"}; }
    std::vector<std::string> Pictures(const StoreDealData& item) const override {
        return {item.storeImg, item.storeBannerImg};
    }
};

// The store's POWER UPS panel: the deals on offer, loaded once when first shown.
class StoreDealsScrollView : public engine::Behaviour {
public:
    static constexpr int LIMIT = 20;  // one request, no paging

    // The panel whose grid holds the cell, or null.
    static StoreDealsScrollView* Holding(const engine::GameObject& cell);

    void CallAPI();
    void SetData(std::vector<StoreDealData> dealsList, const std::string& drivenFrom);
    // The deal leaves the list (its time is up).
    void Refresh(const StoreDealData& deal);
    void Reload();
    void SetFlipped(const std::string& dealId, bool flipped);

    // Set by the template.
    engine::Ref<engine::Text> wipText;
    engine::Ref<GridStoreDealsTable> dealTableView;

    std::vector<StoreDealData> items;
    std::string _drivenFrom = "Store";

protected:
    void Start() override;

private:
    void OnDeals(bool ok, std::vector<StoreDealData> deals, bool isTimeout);
    void ShowNoDeals(bool empty);
};

}  // namespace game
