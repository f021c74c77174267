#pragma once

#include "src/base/JsonRecord.h"
#include "src/packwars/battle/BattleRecords.h"
#include "src/packwars/BPLeader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The reply of the pending-battle query and of the battle summary; timestamp in Unix seconds.
struct InfoBattle {
    int status = 0;
    std::string message;
    std::int32_t timestamp = 0;
    int count = 0;  // pending-battle only: the unused battle packs held
    BattleInfo data;
};

JSON_RECORD(InfoBattle, status, message, timestamp, count, data)

// The user's battle counters. Battles lost are derived (BattleCounts.h), never sent.
struct MyHistory {
    int b_cnt = 0;
    int wins = 0;
    int pnt = 0;
    int rnk = 0;
    int d_cnt = 0;
};

JSON_RECORD(MyHistory, b_cnt, wins, pnt, rnk, d_cnt)

struct HistoryData {
    std::string _id;
    std::string user_id;
    std::string nick_name;
    std::string first_name;
    std::string last_name;
    std::string profile_picture;
    MyHistory battle;
};

JSON_RECORD(HistoryData, _id, user_id, nick_name, first_name, last_name, profile_picture, battle)

struct BattleHistory {
    int status = 0;
    std::string message;
    std::int32_t timestamp = 0;
    HistoryData data;
};

JSON_RECORD(BattleHistory, status, message, timestamp, data)

// The pack-wars leaderboard, best first.
struct LeaderBoardBP {
    int status = 0;
    std::string message;
    std::int32_t timestamp = 0;
    std::vector<BPLeader> data;
};

JSON_RECORD(LeaderBoardBP, status, message, timestamp, data)

}  // namespace game
