#pragma once

#include "src/base/JsonRecord.h"
#include "src/minigames/mysterybox/MysteryRecords.h"
#include "src/model/Reward.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One entry of the list of active mini-games.
struct ActiveMiniGame {
    std::string _id;
    std::string name;
    std::string desc;
    std::string key;
    bool active = false;
    int order = 0;
};
JSON_RECORD(ActiveMiniGame, _id, name, desc, key, active, order)

struct KickTacToeKick {
    int kick_num = 0;
    bool is_goal = false;
};
JSON_RECORD(KickTacToeKick, kick_num, is_goal)

// The user's current kick-tac-toe game as the server sees it.
struct KickTacToeData {
    std::string _id;  // path parameter of pay and claim, u_game_id of each kick
    std::string u_id;
    std::string game_id;
    int entry_fee = 0;  // coins for a paid game of ten kicks
    bool is_free_game = false;
    std::int64_t next_free_game = 0;  // milliseconds since the epoch
    std::vector<KickTacToeKick> kicks;
    bool claimed = false;
    bool enabled = false;
    std::vector<QuestReward> rewards;  // only type and count are read
    bool paid = false;
    int c_goals_count = 0;  // the current run of consecutive goals
};
JSON_RECORD(KickTacToeData, _id, u_id, game_id, entry_fee, is_free_game, next_free_game, kicks, claimed, enabled, rewards, paid,
            c_goals_count)

struct UpdateKickTacToeBodyAttributes {
    std::string u_game_id;
    bool is_goal = false;
};
JSON_RECORD(UpdateKickTacToeBodyAttributes, u_game_id, is_goal)

// The body of one kick: {"attributes": {"u_game_id", "is_goal"}}.
using UpdateKickTacToeBody = MysteryBody<UpdateKickTacToeBodyAttributes>;

// The server's answer to one kick: the reward of a goal.
struct UpdateKickData {
    std::string type;  // "coins", "packs", "vip", ...
    int count = 0;
    int streak_no = 0;
    int kick_num = 0;
};
JSON_RECORD(UpdateKickData, type, count, streak_no, kick_num)

using ActiveMiniGamesResponse = MysteryReply<std::vector<ActiveMiniGame>>;
using KickTacToeDataResponse = MysteryReply<KickTacToeData>;
using UpdateKickResponse = MysteryReply<UpdateKickData>;
using MiniGameClaimResponse = MysteryReply<MysteryBoxClaimData>;

}  // namespace game
