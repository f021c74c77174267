#pragma once

#include "src/core/seams/SharedTemplates.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"

#include <array>

namespace engine {
class Toggle;
}  // namespace engine

namespace game {

class StarredCardsTableView;

// The album's wish-list tab: the starred catalogue cards (0) and the kept-safe copies (1).
class StarredPanel : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Album/StarredPanel";
    static constexpr const char* INFO_PANEL_PATH = CollectionTemplates::CARDS_INFO;
    static constexpr float TAB_X = 175;

    void SelectTab(int type);
    void WishListAPI();
    void KeepsafeAPI();
    void OnInfoButtonAction();

    // Set by the template.
    engine::Ref<StarredCardsTableView> wishlistCardsTableViewPanel, keepsafeCardsTableViewPanel;
    std::array<engine::Ref<engine::Toggle>, 2> allTabs;
    engine::Ref<engine::RectTransform> tabSelectionTrans;

protected:
    void Start() override;

private:
    void ShowTab(int type, bool shown);
};

}  // namespace game
