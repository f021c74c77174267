#pragma once

#include "src/base/JsonRecord.h"

#include <string>

namespace game {

// The user's counters, under "score" in the user record.
struct Score {
    int level = 0;
    int xp_points = 0;
    int coins = 0;
    int cards = 0;
    int packs = 0;
    int box = 0;
    int trades = 0;
    int offer_wall_coins = 0;  // earned on the offer wall and not yet claimed
    std::string _id;
};

JSON_RECORD(Score, level, xp_points, coins, cards, packs, box, trades, offer_wall_coins, _id)

// The keys of a "score" object in request bodies.
struct ScoreKeys {
    static constexpr char level[] = "level";
    static constexpr char xp_points[] = "xp_points";
    static constexpr char coins[] = "coins";
    static constexpr char cards[] = "cards";
    static constexpr char packs[] = "packs";
    static constexpr char box[] = "box";
};

}  // namespace game
