#pragma once

#include "src/base/JsonRecord.h"
#include "src/model/Card.h"
#include "src/model/PackDetail.h"
#include "src/model/RemainingTime.h"

#include <string>
#include <vector>

namespace game {

// How long until the free pack can be claimed again.
struct RemainingTimerModel {
    std::string p;
    int t = 0;  // seconds left; 0 or less: claimable
    RemainingHours remaining_hours;
};
JSON_RECORD(RemainingTimerModel, p, t, remaining_hours)

// The claimed free pack: the pack, its copies and the cards the server opened in it.
struct FreePackModel {
    PackDetail pack_info;
    std::vector<std::string> pack_ids;
    std::vector<Card> cards;
};
JSON_RECORD(FreePackModel, pack_info, pack_ids, cards)

}  // namespace game
