#pragma once

#include "src/model/FilterBody.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

// The card filter panel the trade pickers open. Offered in the world's FeatureRegistry by the
// app's wiring over the collection's panel.
class TradeFilterPanel {
public:
    static constexpr int TRADE = 3;
    static constexpr int AUCTION = 4;
    static constexpr int MY_AUCTION = 5;
    static constexpr int MY_TRADES = 6;
    static constexpr int TRADE_CARD_I_WANT = 8;
    static constexpr int TRADE_CARD_I_GIVE = 9;
    using Apply = std::function<void(FilterBody body, bool isReset)>;
    struct Settings {
        int filterType = 0;
        float yPos = 0;
        std::string module;
        int defaultSortBy = 0;
        int defaultSortOrder = 1;
        // The list needs a collection and a sub-collection: the panel says so until both are chosen.
        bool needsCollectionCombination = false;
    };

    virtual ~TradeFilterPanel() = default;
    // The closed panel with its own FILTER switch under parent (the host the panel tells when it
    // opens), at the settings' yPos; apply hears each APPLY and RESET while the panel lives. Null
    // when none can be made.
    virtual engine::GameObject* Create(engine::GameObject& parent, const Settings& settings, Apply apply) = 0;
};

}  // namespace game
