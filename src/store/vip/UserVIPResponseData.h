#pragma once

#include "src/model/BaseResponse.h"
#include "src/model/RemainingTime.h"
#include "src/base/JsonRecord.h"

#include <cstdint>
#include <string>
#include <utility>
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

// The body {"attributes": {"vip", "timeZone"}} of a VIP request.
struct VIPBodyAttributes {
    VIPBodyAttributes() = default;
    VIPBodyAttributes(int vip, std::string timeZone) : vip(vip), timeZone(std::move(timeZone)) {}

    int vip = 0;
    std::string timeZone;
};

JSON_RECORD(VIPBodyAttributes, vip, timeZone)

struct VIPBody {
    VIPBody() = default;
    VIPBody(int vip, std::string timeZone) : attributes(vip, std::move(timeZone)) {}

    VIPBodyAttributes attributes;
};

JSON_RECORD(VIPBody, attributes)

}  // namespace game
