#pragma once

#include "src/ui/LazyItemList.h"
#include "src/ui/RemoteImageBehaviour.h"
#include "src/ui/VirtualGridAdapter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The one pattern of the app's paged, image-heavy grids for items of type T: Data over the
// owner's list, a bound cell per visible item, its image through the remote loader, and the
// owner's next page fetched when item Count - K is bound. The owner fills the hooks and the
// paging rule its kind of grid uses.
template <typename T>
class OwnGrid : public VirtualGridAdapter {
public:
    // When a cell's image completion hides its loading mark.
    enum class ImageCheck { None, StillValid, SuccessAndStillValid, SuccessOnly };

    // The holder of the remote image ("Front") and the loading mark under the views root.
    class ViewsHolder : public GridCellViewsHolder {
    public:
        void CollectViews() override {
            GridCellViewsHolder::CollectViews();
            auto* viewsRoot = views ? &views->gameObject() : nullptr;
            auto* front = viewsRoot ? viewsRoot->FindChild(imagePath) : nullptr;
            remoteImage = front ? front->template GetComponent<RemoteImageBehaviour>() : nullptr;
            loadingMark = viewsRoot ? viewsRoot->FindChild(loadingMarkPath) : nullptr;
        }
        std::string imagePath = "Front";
        std::string loadingMarkPath = "LoadingProgressImage";
        engine::Ref<RemoteImageBehaviour> remoteImage;
        engine::Ref<engine::GameObject> loadingMark;
    };

    LazyItemList<T>& Data() { return _data; }
    // Owners that append a page grow Data's count and refresh; those that replace their list
    // rebuild Data (BuildData) and refresh.
    void BuildData() {
        auto* list = ownerList ? ownerList() : nullptr;
        _data = list ? LazyItemList<T>(static_cast<int>(list->size()),
                                       [get = ownerList](int i) -> T* {
                                           auto* items = get();
                                           if (!items || i < 0 || i >= static_cast<int>(items->size())) return nullptr;
                                           return &(*items)[static_cast<std::size_t>(i)];
                                       })
                     : LazyItemList<T>();
    }
    void Refresh(bool /*contentPanelEndEdgeStationary*/, bool keepVelocity) override {
        SetItemsCount(_data.Count);
        VirtualGridAdapter::Refresh(false, keepVelocity);
    }
    void ClearVisibleItems() override { VirtualGridAdapter::ClearVisibleItems(); }

    bool IsRequestStillValid(int itemIndex, int itemIndexAtRequest, const std::string& url) const {
        if (itemIndexAtRequest != itemIndex || itemIndex >= GetItemsCount()) return false;
        const T* item = _data.GetOrCreate(itemIndex);
        return item && imageUrl && imageUrl(*item) == url;
    }

    // Set by the owner.
    engine::Ref<engine::Object> adataObject;  // the owner screen; no paging once it is gone
    engine::Ref<engine::ScrollRect> scrollRect;
    std::function<std::vector<T>*()> ownerList;
    std::function<void(TableViewCell& cell, T& item, int index)> bindItem;
    std::function<std::string(const T& item)> imageUrl;  // empty: no image
    std::function<void()> fetchNextPage;
    int K = 12;
    bool velocityRequired = true;  // the content must move toward the end (vertical velocity above 10)
    bool shortListRule = false;    // also fetch at the last item of a list of 11 or fewer
    ImageCheck imageCheck = ImageCheck::None;

protected:
    static constexpr float MIN_PAGING_VELOCITY = 10;

    void Awake() override {
        VirtualGridAdapter::Awake();
        if (!scrollRect) scrollRect = GetComponent<engine::ScrollRect>();
    }
    void OnEnable() override {
        VirtualGridAdapter::OnEnable();
        BuildData();
    }
    std::unique_ptr<GridCellViewsHolder> CreateViewsHolder() const override { return std::make_unique<ViewsHolder>(); }

    void UpdateCellViewsHolder(GridCellViewsHolder& baseHolder) override {
        auto& holder = static_cast<ViewsHolder&>(baseHolder);
        auto* root = holder.views ? holder.views->gameObject().parent() : holder.root.get();
        auto* cell = root ? root->template GetComponent<TableViewCell>() : nullptr;
        if (holder.loadingMark) holder.loadingMark->SetActive(true);
        const int index = holder.ItemIndex;
        T* item = _data.GetOrCreate(index);
        if (!cell || !item) return;
        if (bindItem) bindItem(*cell, *item, index);
        const std::string url = imageUrl ? imageUrl(*item) : std::string();
        if (!url.empty() && holder.remoteImage) {
            engine::Ref<OwnGrid> self(this);
            engine::Ref<engine::GameObject> cellRoot(holder.root);
            holder.remoteImage->Load(url, true, [self, cellRoot, index, url](bool, bool success) {
                if (!self || !cellRoot) return;
                auto* current = static_cast<ViewsHolder*>(self->HolderOf(*cellRoot));
                if (!current) return;
                if (self->ImageStillWanted(*current, index, url, success) && current->loadingMark)
                    current->loadingMark->SetActive(false);
            });
        }
        Page(index);
    }

private:
    bool ImageStillWanted(const ViewsHolder& holder, int indexAtRequest, const std::string& url, bool success) const {
        switch (imageCheck) {
            case ImageCheck::None: return true;
            case ImageCheck::StillValid: return IsRequestStillValid(holder.ItemIndex, indexAtRequest, url);
            case ImageCheck::SuccessAndStillValid:
                return success && IsRequestStillValid(holder.ItemIndex, indexAtRequest, url);
            case ImageCheck::SuccessOnly: return success;
        }
        return false;
    }
    void Page(int index) {
        if (!adataObject || !fetchNextPage) return;
        const int count = _data.Count;
        const bool moving = !velocityRequired || (scrollRect && scrollRect->velocity().y > MIN_PAGING_VELOCITY);
        if (index != 0 && index == count - K && moving) fetchNextPage();
        else if (shortListRule && count <= 11 && index == count - 1) fetchNextPage();
    }

    LazyItemList<T> _data;
};

}  // namespace game
