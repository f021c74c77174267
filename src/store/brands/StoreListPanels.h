#pragma once

#include "src/model/BoxData.h"
#include "src/store/brands/BrandRecords.h"
#include "src/store/vip/VIPData.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class GridStoreBox;
class GridStoreBrand;
class GridStoreVip;
class SceneHandler;

// The brand carousel of the PACKS, BOXES or VIP tab.
class StoreBrandScrollView : public engine::Behaviour {
public:
    // Keeps the handler and the list when given, drivenFrom when not empty; the empty-list
    // text shows only for a list given empty.
    void SetData(std::optional<std::vector<BrandDetail>> brandList, const std::string& drivenFrom,
                 SceneHandler* handler, StoreItemType type);
    void SetNoDataText(StoreItemType type);
    void RefreshGrid();

    engine::Ref<engine::Text> noDataText;  // set by the template
    engine::Ref<GridStoreBrand> grid;      // set by the template
    std::vector<BrandDetail> items;
    std::string _drivenFrom;
    engine::Ref<SceneHandler> _sceneHandler;
    StoreItemType _type = StoreItemType::Packs;
};

// A brand's boxes.
class StoreBoxScrollView : public engine::Behaviour {
public:
    static constexpr const char* NO_DATA_TEXT = "Boxes\nare not available";

    void SetData(std::vector<BoxData> list, std::string drivenFrom, SceneHandler* handler);

    engine::Ref<engine::Text> wipText;  // set by the template
    engine::Ref<GridStoreBox> grid;     // set by the template
    std::vector<BoxData> items;
    std::string _drivenFrom;
    engine::Ref<SceneHandler> _sceneHandler;
};

// A brand's VIP packs, then its VIP boxes.
class StoreVIPScrollView : public engine::Behaviour {
public:
    static constexpr const char* NO_DATA_TEXT = "VIP packs or boxes\nare not available";

    void SetData(std::vector<VIPData> list, std::string drivenFrom, SceneHandler* handler);

    engine::Ref<engine::Text> wipText;  // set by the template
    engine::Ref<GridStoreVip> grid;     // set by the template
    std::vector<VIPData> items;
    std::string _drivenFrom;
    engine::Ref<SceneHandler> _sceneHandler;
};

// In the store scene, a list panel newly placed under its parent destroys the one before it.
void KeepOnlyNewestPanel(engine::GameObject& panel);

}  // namespace game
