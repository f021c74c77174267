#pragma once

#include "src/store/brands/BrandItem.h"
#include "src/store/coins/StoreCoinsItem.h"
#include "src/store/coins/StoreCoinsScrollView.h"
#include "src/store/cells/StoreGrid.h"
#include "src/store/boxes/StoreBoxItem.h"
#include "src/store/cells/StoreItemCells.h"
#include "src/store/vip/StoreVIPItem.h"
#include "src/store/packs/StorePackItem.h"
#include "src/store/brands/StoreListPanels.h"
#include "src/store/packs/StorePackScrollView.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

// The grids of the store's five lists; each takes its items from its panel (adataObject).
namespace game {

class GridStorePack : public StoreGrid<PackDetail, StorePackItem> {
public:
    engine::Ref<StorePackScrollView> adataObject;  // set by the template

protected:
    int ItemCount() const override;
    PackDetail* ItemAt(int index) override;
    void Fill(StorePackItem& cell, PackDetail& item) override;
    std::vector<std::string> PicturePaths() const override { return {"Icon", "Icon/FlipPanel/Icon"}; }
    std::vector<std::string> Pictures(const PackDetail& item) const override {
        return {item.abs_shop_image_url, item.abs_shop_banner_image_url};
    }
};

class GridStoreVip : public StoreGrid<VIPData, StoreVIPItem> {
public:
    engine::Ref<StoreVIPScrollView> adataObject;  // set by the template

protected:
    int ItemCount() const override;
    VIPData* ItemAt(int index) override;
    void Fill(StoreVIPItem& cell, VIPData& item) override;
    std::vector<std::string> PicturePaths() const override { return {"Icon", "Icon/FlipPanel/Icon"}; }
    std::vector<std::string> Pictures(const VIPData& item) const override {
        return {item.frame_image_url, item.image_url};
    }
};

class GridStoreBox : public StoreGrid<BoxData, StoreBoxItem> {
public:
    engine::Ref<StoreBoxScrollView> adataObject;  // set by the template

protected:
    int ItemCount() const override;
    BoxData* ItemAt(int index) override;
    void Fill(StoreBoxItem& cell, BoxData& item) override;
    std::vector<std::string> Pictures(const BoxData& item) const override { return {item.abs_side1_image_url}; }
};

class GridStoreCoins : public StoreGrid<CoinsBundle, StoreCoinsItem> {
public:
    engine::Ref<StoreCoinsScrollView> adataObject;  // set by the template

protected:
    int ItemCount() const override;
    CoinsBundle* ItemAt(int index) override;
    void Fill(StoreCoinsItem& cell, CoinsBundle& item) override;
    std::vector<std::string> Pictures(const CoinsBundle& item) const override { return {item.abs_coin_image_url}; }
};

// The brand carousel's cells: one per brand, side by side, with half a view of room before the
// first and after the last so that either can stand in the centre. Brands are few: no pooling.
class GridStoreBrand : public engine::Behaviour {
public:
    // The cells anew over the panel's brands.
    void updateData();
    void Refresh(bool contentPanelEndEdgeStationary, bool keepVelocity);
    int GetItemsCount() const { return _count; }

    engine::Ref<StoreBrandScrollView> adataObject;  // set by the template
    engine::Ref<engine::GameObject> cellPrefab;     // set by the template
    engine::Ref<engine::ScrollRect> scroll;         // set by the template
    float cellWidth = 360;                          // set by the template

protected:
    void OnEnable() override { updateData(); }

private:
    int _count = 0;
};

}  // namespace game
