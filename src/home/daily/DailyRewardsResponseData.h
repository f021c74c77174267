#pragma once

#include "src/model/RemainingTime.h"
#include "src/model/BaseResponse.h"
#include "src/base/JsonRecord.h"

#include <cstdint>
#include <string>

namespace game {

// The daily bonus as the server sends it: what the next claim gives and when it opens.
struct DailyRewardsResponseData {
    // The time from now (server seconds) to expires_at; negative once expired. A non-empty
    // coins text replaces rewards. The result is also kept in remainingHours.
    RemainingHours RemainingTime(std::int64_t now);
    // The same with now as the reply's time-stamp text: digits, milliseconds from 11 of them; anything else reads as 0.
    RemainingHours RemainingTime(const std::string& now);

    RemainingHours remainingHours;
    int rewards = 0;
    std::string reward_type;
    std::int64_t expires_at = 0;
    std::int64_t start_at = 0;
    float multiplier = 0;
    std::string coins;
};

JSON_RECORD(DailyRewardsResponseData, remainingHours, rewards, reward_type, expires_at, start_at, multiplier, coins)

struct DailyRewardsResponseModel : BaseResponse {
    DailyRewardsResponseData data;
};

JSON_RECORD(DailyRewardsResponseModel, status, message, timestamp, data)

// The body of a daily-coins claim.
struct DailyRewardsClaimAttributes {
    std::string timeZone;  // the device's UTC offset as hours:minutes:seconds
    std::string d_id;      // the push device token
};

JSON_RECORD(DailyRewardsClaimAttributes, timeZone, d_id)

struct DailyRewardsClaimBody {
    DailyRewardsClaimAttributes attributes;
};

JSON_RECORD(DailyRewardsClaimBody, attributes)

}  // namespace game
