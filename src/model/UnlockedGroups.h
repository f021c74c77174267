#pragma once

#include "src/base/JsonRecord.h"

#include <string>

namespace game {

// A sub-collection that a dynamic VIP pack unlocks; the album reads group_id only.
struct UnlockedGroups {
    std::string group_id;
    int ord = 0;              // order of the sub-collection
    int remaining_count = 0;  // cards of it the user still lacks
    int com_per = 0;          // completion percent
    int total_count = 0;      // cards in it
};

JSON_RECORD(UnlockedGroups, group_id, ord, remaining_count, com_per, total_count)

}  // namespace game
