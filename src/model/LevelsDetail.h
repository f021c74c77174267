#pragma once

#include "src/base/JsonRecord.h"

#include <string>

namespace game {

// One level of the XP table.
struct LevelsDetail {
    // end_xp - start_xp.
    int PointsDiff() const { return end_xp - start_xp; }

    int start_xp = 0;
    int end_xp = 0;
    int level_number = 0;
    std::string level_color;  // an HTML colour text
};

JSON_RECORD(LevelsDetail, start_xp, end_xp, level_number, level_color)

}  // namespace game
