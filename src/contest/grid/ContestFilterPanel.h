#pragma once

#include "src/model/FilterBody.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

// The card filter and sort panel the eligible-card grid opens. Offered in the world's
// FeatureRegistry by the app's wiring over the collection's panel.
class ContestFilterPanel {
public:
    static constexpr int CONTEST = 2;                 // every eligible card
    static constexpr int CONTEST_COL_SPECIFIC = 7;    // a contest limited to its collections
    using Apply = std::function<void(FilterBody body, bool isReset)>;

    virtual ~ContestFilterPanel() = default;
    // The closed panel with its own FILTER switch under parent, at yPos, sorting by 2 in order 2
    // until the user picks; apply hears each APPLY and RESET while the panel lives. Null when
    // none can be made.
    virtual engine::GameObject* Create(engine::GameObject& parent, int filterType, float yPos, const std::string& module,
                                       Apply apply) = 0;
};

}  // namespace game
