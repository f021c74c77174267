#pragma once

#include <string>

namespace game {

// The viewer's trades list of the trade scene while it is shown: the filter panel's status rows
// pick the status it lists. Absent when no such list is shown.
class TradeStatusList {
public:
    // Lists the trades of this status ("ACTIVE", "COMPLETED", "REJECTED") from the first page;
    // false for any other text.
    virtual bool ShowTradesOfStatus(const std::string& tradeStatus) = 0;

protected:
    ~TradeStatusList() = default;
};

}  // namespace game
