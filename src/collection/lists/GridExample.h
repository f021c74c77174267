#pragma once

#include "src/model/Card.h"
#include "src/ui/OwnGrid.h"

#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace game {

class CardTabView;

// The grid of one tab of the sub-collection card panel (0 ALL, 1 HAVE, 2 NEED). The panel sets
// the hooks; rows come from the tab view's search result while isSearchOn, else the panel's list.
class GridExample : public OwnGrid<Card> {
public:
    int table = 0;  // set by the template
    bool isSearchOn = false;
    std::vector<Card> needAllCards;
    bool isFetching = false;
    int limit = 60;
    bool isNeedApiSuccess = false;
    bool isHaveApiSuccess = false;
    engine::Ref<CardTabView> tabView;                // set by the view
    std::function<void(GridExample& grid)> onEnabled;  // set by the panel

    // Rebuilds Data over the current rows and shows them.
    void Rebuild(bool keepPosition) {
        BuildData();
        Refresh(false, keepPosition);
    }

protected:
    void OnEnable() override {
        OwnGrid<Card>::OnEnable();
        if (onEnabled) onEnabled(*this);
    }
};

}  // namespace game
