#pragma once

#include "src/model/BaseResponse.h"
#include "src/model/Reward.h"
#include "src/base/JsonRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The kind of activity a quest counts.
enum class QuestType {
    TradeParticipate = 0,
    MyTrade = 1,
    PackBattle = 2,
    Contest = 3,
    CardHunter = 4,
    MysteryBox = 5,
    SpinWheel = 6,
    Pack = 7,
    Box = 8,
    Cards = 9,
    Auction = 10,
};

// The quest type of an activity as the server names it, matched exactly; any other is
// TradeParticipate.
QuestType QuestTypeOf(const std::string& activity);

// One quest with the user's progress.
struct QuestData {
    QuestType Type() const { return QuestTypeOf(activity); }
    // Whole seconds from now (server clock, seconds) to the end; negative once it has ended.
    std::int32_t RemainingTime(std::int32_t now) const;
    bool Is_Expired(std::int32_t now) const { return RemainingTime(now) < 0; }

    std::string _id;
    std::string quest_id;  // used by the claim
    std::string activity;
    int activity_count = 0;
    int u_activity_count = 0;
    std::int64_t e_date = 0;  // end, Unix milliseconds
    bool claimed = false;
    bool enabled = false;
    std::string name;
    std::string quest_desc;
    std::string activity_desc;
    std::vector<QuestReward> reward_settings;
    std::int64_t s_date = 0;  // start, Unix milliseconds
};
JSON_RECORD(QuestData, _id, quest_id, activity, activity_count, u_activity_count, e_date, claimed, enabled, name,
            quest_desc, activity_desc, reward_settings, s_date)

struct QuestResponseModel : BaseResponse {
    std::int64_t ts = 0;
    std::vector<QuestData> data;
};
JSON_RECORD(QuestResponseModel, status, message, timestamp, ts, data)

}  // namespace game
