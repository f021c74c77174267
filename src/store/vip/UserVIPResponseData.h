#pragma once

#include "src/model/BaseResponse.h"
#include "src/model/RemainingTime.h"
#include "src/base/JsonRecord.h"

#include <cstdint>
#include <vector>

namespace game {

// One row of the VIP status reply: when the user's VIP ends on the server clock.
struct UserVIPResponseData {
    // The time left at currentTimestamp (server seconds), all 0 once passed; also kept in remainingTime.
    RemainingTime GetRemainingTime(std::int64_t currentTimestamp);

    RemainingTime remainingTime;  // computed here, never read from the reply
    std::int64_t expires_at = 0;  // epoch seconds
};

JSON_RECORD(UserVIPResponseData, expires_at)

// The first row is the user's status; no row stands for one that expired at 0.
struct UserVIPResponseModel : BaseResponse {
    std::vector<UserVIPResponseData> data;
};

JSON_RECORD(UserVIPResponseModel, status, message, timestamp, data)

}  // namespace game
