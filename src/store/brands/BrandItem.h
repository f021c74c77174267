#pragma once

#include "src/store/brands/BrandRecords.h"
#include "src/store/vip/VIPData.h"
#include "src/ui/TableViewCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/NotCopied.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class BrandItemsSelection;
class SceneHandler;

// One brand of a carousel: centring it loads the brand's packs, boxes or VIP items into a list
// panel below the carousel.
class BrandItem : public TableViewCell {
public:
    static constexpr const char* PACKS_PANEL = "Prefabs/Store/PacksScrollPanel";
    static constexpr const char* BOXES_PANEL = "Prefabs/Store/BoxesScrollPanel";
    static constexpr const char* VIP_PANEL = "Prefabs/Store/VIPScrollPanel";

    void SetData(const BrandDetail& brandDetail, const std::string& drivenFrom, SceneHandler* handler,
                 StoreItemType type);
    // The cell's button: this brand becomes the selection, by tap, and is centred.
    void OnClick();
    // Loads and shows the brand's list for the tab.
    void StoreBrandSelection();
    void CallPackListAPI();
    void CallBoxListAPI();
    void CallPackListVIPAPI(std::function<void(bool)> OnSuccess);
    void CallBoxListVIPAPI(std::function<void(bool)> OnSuccess);

    engine::Ref<engine::Text> brandName;            // set by the template
    engine::Ref<engine::GameObject> _parentTransform;  // the list area; the store's when unset
    engine::Ref<engine::GameObject> shineObject;    // none: brands have no picture
    std::string _drivenFrom;
    engine::Ref<SceneHandler> _sceneHandler;
    StoreItemType _storeType = StoreItemType::Packs;
    BrandDetail detail;
    engine::Ref<BrandItemsSelection> _selectedItemInstance;
    engine::Ref<engine::GameObject> packScrollView;
    std::string highlightedId;  // an item to put first and highlight
    std::vector<VIPData> vipList;

    // The standard alert of a listing that timed out: RELOAD repeats it, RETURN HOME leaves.
    static void ShowTimeoutAlert(std::function<void()> reload);

protected:
    void Awake() override;
    void Start() override;

private:
    // The list panel of that template, the newest under the list area; null without one.
    engine::GameObject* PlacePanel(const char* path);
    void ShowVIPPanel();

    engine::detail::NotCopied<engine::Subscription> _tap;
};

// Puts the first item whose _id is id at the front, highlighted; the others keep their order.
template <typename Item>
void ApplyHighlight(std::vector<Item>& items, const std::string& id) {
    if (id.empty()) return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]._id != id) continue;
        Item found = std::move(items[i]);
        found.isHighlight = true;
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        items.insert(items.begin(), std::move(found));
        return;
    }
}

}  // namespace game
