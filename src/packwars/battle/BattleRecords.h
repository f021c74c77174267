#pragma once

#include "src/base/JsonRecord.h"
#include "src/model/Card.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One side of a battle as the server names it.
struct UserBattleInfo {
    std::string user_id;
    std::string nick_name;
    std::string profile_picture;
    int cards_count = 0;
};

JSON_RECORD(UserBattleInfo, user_id, nick_name, profile_picture, cards_count)

struct UserOneInfo : UserBattleInfo {};
struct UserTwoInfo : UserBattleInfo {};

JSON_RECORD(UserOneInfo, user_id, nick_name, profile_picture, cards_count)
JSON_RECORD(UserTwoInfo, user_id, nick_name, profile_picture, cards_count)

// One finished round as the server records it.
struct CardsDistributed {
    std::string _id;
    std::string l_cim;  // loser's card picture
    std::string w_cim;  // winner's card picture
    int l_aone_v = 0;
    int l_atwo_v = 0;
    int w_aone_v = 0;
    int w_atwo_v = 0;
    std::string atwo;
    std::string aone;
    std::string wid;
    std::string l_cid;
    std::string w_cid;
};

JSON_RECORD(CardsDistributed, _id, l_cim, w_cim, l_aone_v, l_atwo_v, w_aone_v, w_atwo_v, atwo, aone, wid, l_cid, w_cid)

// One round inside a battle document's summary.
struct WinSummary {
    std::string _id;
    std::string wid;
    std::string atwo;
    std::string aone;
    std::string utid;
    std::string uoid;
    std::string utcid;
    std::string uocid;
};

JSON_RECORD(WinSummary, _id, wid, atwo, aone, utid, uoid, utcid, uocid)

// One battle as the server stores it. status: "ended" once over, other text while it runs,
// empty when the user has none.
struct BattleInfo {
    std::string _id;
    std::string uoid;
    std::string pmid;
    std::string uopid;
    std::int32_t created_at = 0;
    std::int32_t started_at = 0;
    std::int32_t ended_at = 0;
    std::int32_t updated_at = 0;
    std::vector<CardsDistributed> cards_distributed;
    std::vector<WinSummary> summary;  // nothing reads it
    std::string ut_status;
    std::string uo_status;
    std::string status;
    std::string buid;
    std::string utpid;
    std::string utid;
    int __v = 0;
};

JSON_RECORD(BattleInfo, _id, uoid, pmid, uopid, created_at, started_at, ended_at, updated_at, cards_distributed, summary,
            ut_status, uo_status, status, buid, utpid, utid, __v)

struct WarData {
    UserBattleInfo user_one_info;
    UserBattleInfo user_two_info;
    BattleInfo battle_info;
};

JSON_RECORD(WarData, user_one_info, user_two_info, battle_info)

// The reply of create-battle.
struct BattleCreatedInfo {
    int status = 0;
    std::string message;
    std::int64_t timestamp = 0;
    WarData data;
};

JSON_RECORD(BattleCreatedInfo, status, message, timestamp, data)

// PWData.cards: both dealt hands (Cards, in model/Card.h); user one created the battle.
struct PWData {
    std::vector<BattleInfo> battle_info;
    UserOneInfo user_one_info;
    UserTwoInfo user_two_info;
    Cards cards;
};

JSON_RECORD(PWData, battle_info, user_one_info, user_two_info, cards)

// The reply of fetch-cards-in-battle.
struct BattleCards {
    int status = 0;
    std::string message;
    std::int64_t timestamp = 0;
    PWData data;
};

JSON_RECORD(BattleCards, status, message, timestamp, data)

// One projected pairing of the cards still in hand; wid is empty on a tie.
struct BPlacedCards {
    std::string uocid;
    std::string utcid;
    std::string uoid;
    std::string utid;
    std::string aone;
    std::string atwo;
    std::string wid;
};

JSON_RECORD(BPlacedCards, uocid, utcid, uoid, utid, aone, atwo, wid)

// One finished round as the posting app sends it; wid is a user id or "DRAW".
struct BattleAtt {
    std::string uocid;
    std::string utcid;
    std::string uoid;
    std::string utid;
    std::string aone;
    std::string atwo;
    std::string wid;
    int round = 0;
    std::vector<BPlacedCards> summary;
    std::string bstatus = "cards_distributed";
};

JSON_RECORD(BattleAtt, uocid, utcid, uoid, utid, aone, atwo, wid, round, summary, bstatus)

// The body of exchange-cards.
struct BattleExchange {
    BattleAtt attributes;
};

JSON_RECORD(BattleExchange, attributes)

}  // namespace game
