#pragma once

#include "src/model/PackDetail.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The battle-pack store sub-screen: the store's packs (tab 0) and the packs the user owns (tab
// 1), with the count of owned packs on a badge.
class PackwarStoreView : public engine::Behaviour {
public:
    static constexpr const char* STORE_CELL_PATH = "Prefabs/PackWars/StorePackItemPW";
    static constexpr const char* INVENTORY_CELL_PATH = "Prefabs/PackWars/InventoryPackItemPW";

    void SetData(engine::GameObject* battleView) { battle = battleView; }
    void OnBuyTapAction();
    void SelectTab(int index);
    void SwitchTab(int index);
    void SetBadge(int count);

    // Set by the template.
    std::array<engine::Ref<engine::GameObject>, 2> tabViews;
    engine::Ref<engine::GameObject> badge;
    engine::Ref<engine::Text> badgeText;
    int currentTab = 0;
    engine::Ref<engine::GameObject> battle;

protected:
    void Start() override { SwitchTab(currentTab); }
    void OnEnable() override;
    void OnDisable() override;
};

// The store's packs: fetched a second after the grid shows, one cell each.
class PackWarStore : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> content;  // set by the template
    std::string drivenFrom;

protected:
    void Start() override;

private:
    void Fill(const std::vector<PackDetail>& packs, std::int64_t serverTime);
};

// The packs the user owns: fetched again each time the grid shows.
class PackWarInventory : public engine::Behaviour {
public:
    // Set by the template.
    engine::Ref<engine::GameObject> content, emptyState;
    engine::Ref<PackwarStoreView> owner;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fill(const std::vector<PackDetail>& packs);
    void Clear();

    int _held = 0;
};

}  // namespace game
