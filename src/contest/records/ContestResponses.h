/*
 * Gives each contest reply its own type: a shared status, message and timestamp around a
 * differently typed data member. The season and contest list replies declare those three fields
 * themselves, while the others inherit them from BaseResponse. The contest list's data is what
 * MultiContestManager reads to choose its chat channels.
 */
#pragma once

#include "src/contest/records/ContestRecords.h"
#include "src/contest/records/ContestTeamBody.h"
#include "src/model/BaseResponse.h"
#include "src/model/Card.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct ContestSeasonMetasResponse {
    int status = 0;
    std::string message;
    // Needs 64 bits: a present-day time of about 1,700,000,000,000 ms is far above the 32-bit
    // limit of 2,147,483,647.
    std::int64_t timestamp = 0;  // whole milliseconds
    std::vector<SeasonMetaData> data;
};

JSON_RECORD(ContestSeasonMetasResponse, status, message, timestamp, data)

// A contest list; its timestamp is the server time the list counts down from.
struct MultiContestResponse {
    int status = 0;
    std::string message;
    std::int64_t timestamp = 0;
    // The contests are one level further down, in data.contest_schedules.
    MultiContestSchedulesData data;
};

JSON_RECORD(MultiContestResponse, status, message, timestamp, data)

struct ContestTeamResponse : BaseResponse {
    TeamDataList data;
};

// Inherited fields are listed along with data, since the record names every key it handles.
JSON_RECORD(ContestTeamResponse, status, message, timestamp, data)

struct ContestTeamDetailResponse : BaseResponse {
    ContestTeamDetail data;
};

JSON_RECORD(ContestTeamDetailResponse, status, message, timestamp, data)

struct GamesDetailResponse : BaseResponse {
    std::vector<ContestGame> data;
};

JSON_RECORD(GamesDetailResponse, status, message, timestamp, data)

struct LeaderBoardResponse : BaseResponse {
    LeaderBoardData data;
    // Separate from data.maxRank: this one is read beside "data", the other inside it, and neither
    // is copied to the other here.
    int maxRank = 0;
};

JSON_RECORD(LeaderBoardResponse, status, message, timestamp, data, maxRank)

struct CardWiseDetailResponse : BaseResponse {
    CardWiseDetail data;
};

JSON_RECORD(CardWiseDetailResponse, status, message, timestamp, data)

struct UserRewardsResponse : BaseResponse {
    UserRewardsData data;
};

JSON_RECORD(UserRewardsResponse, status, message, timestamp, data)

struct ContestCardsResponse : BaseResponse {
    std::vector<Card> data;
};

JSON_RECORD(ContestCardsResponse, status, message, timestamp, data)

struct ContestRewardResponse : BaseResponse {
    std::vector<CReward> data;
};

JSON_RECORD(ContestRewardResponse, status, message, timestamp, data)

}  // namespace game
