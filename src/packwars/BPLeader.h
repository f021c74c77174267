#pragma once

#include "src/base/JsonRecord.h"

#include <string>

namespace game {

// A pack-war user's counters.
struct BPBattle {
    int b_cnt = 0;  // battles played
    int wins = 0;
    int pnt = 0;
    int rnk = 0;
    int w_p = 0;  // win percentage
};

JSON_RECORD(BPBattle, b_cnt, wins, pnt, rnk, w_p)

// A pack-war leaderboard row; the hub keeps the user's own standing in two of them.
struct BPLeader {
    std::string _id;
    std::string user_id;
    std::string nick_name;
    std::string profile_picture;
    BPBattle battle;
};

JSON_RECORD(BPLeader, _id, user_id, nick_name, profile_picture, battle)

}  // namespace game
