#pragma once

#include "src/base/ClockCountdown.h"
#include "src/model/CommonRewardType.h"
#include "src/model/NewCollection.h"

#include <cstdint>
#include <string>

namespace game {

// "{0} coins" / "{0} coin" and the like by kind, upper-cased; the plural above 1. Empty for
// kinds without a title.
std::string GetRewardText(int count, CommonRewardType kind);
// A row's title from the rule's first reward: its count and upper-cased desc when it has a desc.
std::string RewardRowTitle(const CollectionRewards& reward);

// The countdown of a waiting rule, in whole seconds of the server clock.
class RewardCountdown {
public:
    // remaining: expires_at minus now; availableAtEnd: the rule's reward_on_end_date is 1.
    RewardCountdown(std::int64_t remaining, bool availableAtEnd);

    // A day or more left: the text stays ("EXPIRES IN:" with the days) and nothing ticks.
    bool Ticks() const { return _ticks; }
    bool Expired() const { return _expired; }
    // What the row shows now.
    std::string Text() const;
    // One second passes.
    void Tick();

private:
    bool _availableAtEnd = false;
    bool _ticks = false;
    bool _expired = false;
    std::int64_t _days = 0;
    ClockCountdown _clock;
};

}  // namespace game
