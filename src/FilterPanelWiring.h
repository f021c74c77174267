#pragma once

#include "src/model/FilterBody.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

// How a screen sets up the collection's filter panel: the panel's type, where its FILTER switch
// stands (yPos: the closed panel's top, below the top of the screen), the module its events
// name, the sort it starts on and the host it tells when it opens (may be null).
struct FilterPanelSetup {
    int filterType = 0;
    float yPos = 0;
    std::string module;
    int defaultSortBy = 0;
    int defaultSortOrder = 1;
    engine::GameObject* host = nullptr;
    bool needsCollectionCombination = false;  // APPLY waits for a collection and a sub-collection
};

// The collection's filter panel under parent, closed; apply hears each APPLY and RESET while
// the panel lives. The panel's root, or null when the template is missing.
engine::GameObject* CreateCollectionFilterPanel(engine::GameObject& parent, const FilterPanelSetup& setup,
                                                std::function<void(FilterBody body, bool isReset)> apply);

}  // namespace game
