#pragma once

#include "src/ui/GridCellViewsHolder.h"
#include "src/ui/LazyItemList.h"
#include "src/ui/RemoteImageBehaviour.h"
#include "src/ui/VirtualGridAdapter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// The views of a store cell: its remote pictures under "Views", frame first, main last.
class StoreCellViewsHolder : public GridCellViewsHolder {
public:
    explicit StoreCellViewsHolder(std::vector<std::string> picturePaths) : _picturePaths(std::move(picturePaths)) {}
    void CollectViews() override {
        GridCellViewsHolder::CollectViews();
        pictures.clear();
        for (const std::string& path : _picturePaths) {
            engine::GameObject* picture = views ? views->gameObject().FindChild(path) : nullptr;
            pictures.emplace_back(picture ? picture->GetComponent<RemoteImageBehaviour>() : nullptr);
        }
    }

    std::vector<engine::Ref<RemoteImageBehaviour>> pictures;

private:
    std::vector<std::string> _picturePaths;
};

// The steps the store's grids share: Data over the owning panel's items, the refresh, and the
// filling of a cell (its loading shine, its fill operation, its pictures through the cache).
// Cell is the cell component on the cell's root; it has a shineObject.
template <typename Item, typename Cell>
class StoreGrid : public VirtualGridAdapter {
public:
    // Data anew over the panel's current items.
    void updateData() {
        Data = LazyItemList<Item>(ItemCount(), [self = engine::Ref<StoreGrid>(this)](int index) -> Item* {
            return self ? self->ItemAt(index) : nullptr;
        });
        SetItemsCount(Data.Count);
    }
    void Refresh(bool /*contentPanelEndEdgeStationary*/, bool keepVelocity) override {
        SetItemsCount(Data.Count);
        VirtualGridAdapter::Refresh(false, keepVelocity);
    }
    // A picture that arrives for a cell still showing the item it was asked for.
    bool IsRequestStillValid(int itemIndex, int itemIndexAtRequest, const std::string& url) const {
        if (itemIndex != itemIndexAtRequest || itemIndex >= GetItemsCount()) return false;
        const Item* item = Data.GetOrCreate(itemIndex);
        return item && FramePicture(*item) == url;
    }

    LazyItemList<Item> Data;

protected:
    void OnEnable() override {
        VirtualGridAdapter::OnEnable();
        updateData();
        Refresh(false, false);
    }
    std::unique_ptr<GridCellViewsHolder> CreateViewsHolder() const override {
        return std::make_unique<StoreCellViewsHolder>(PicturePaths());
    }
    void UpdateCellViewsHolder(GridCellViewsHolder& holder) override {
        Item* item = Data.GetOrCreate(holder.ItemIndex);
        Cell* cell = holder.root ? holder.root->template GetComponent<Cell>() : nullptr;
        if (!item || !cell) return;
        if (cell->shineObject) cell->shineObject->SetActive(true);
        Fill(*cell, *item);
        auto& pictures = static_cast<StoreCellViewsHolder&>(holder).pictures;
        const std::vector<std::string> urls = Pictures(*item);
        const engine::Ref<Cell> shown(cell);
        for (std::size_t i = 0; i < pictures.size() && i < urls.size(); ++i) {
            if (!pictures[i]) continue;
            if (i + 1 < pictures.size()) {
                pictures[i]->Load(urls[i], true);
                continue;
            }
            // The last picture ends the shine, whatever its result.
            pictures[i]->Load(urls[i], true, [shown](bool, bool) {
                if (shown && shown->shineObject) shown->shineObject->SetActive(false);
            });
        }
    }

    virtual int ItemCount() const = 0;
    virtual Item* ItemAt(int index) = 0;
    virtual void Fill(Cell& cell, Item& item) = 0;
    // Child paths under "Views" of the remote pictures, frame first.
    virtual std::vector<std::string> PicturePaths() const { return {"Icon"}; }
    // The URLs for those pictures, in the same order.
    virtual std::vector<std::string> Pictures(const Item& item) const = 0;
    std::string FramePicture(const Item& item) const {
        const auto urls = Pictures(item);
        return urls.empty() ? std::string() : urls.front();
    }
};

}  // namespace game
