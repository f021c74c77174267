#pragma once

#include "engine/core/GameObject.h"

#include <functional>
#include <string>

namespace game {

// What the filter and sort panel asks of the trading screens, which it may not name: content
// fills these from the trade feature. An empty entry answers as if no such screen were there.
// Whether the trade tutorial is on screen the panel asks TradeTutorial, as the chrome does; the
// host's trade-match tutorial it asks the world's TradeMatchTutorials.
struct FilterPanelHooks {
    // The first active trades list shows the trades of this status ("ACTIVE", "COMPLETED",
    // "REJECTED") and reloads; false when no trades list is active.
    static inline std::function<bool(const std::string& tradeStatus)> ShowTradesOfStatus;

    static void Reset() {
        ShowTradesOfStatus = nullptr;
    }
};

}  // namespace game
