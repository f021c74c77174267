#pragma once

#include "src/base/JsonRecord.h"
#include "src/model/BaseResponse.h"
#include "src/model/Card.h"
#include "src/model/PackDetail.h"
#include "src/model/RemainingTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// How long until the free pack can be claimed again.
struct RemainingTimerModel {
    std::string p;
    int t = 0;  // seconds left; 0 or less: claimable
    RemainingHours remaining_hours;
};
JSON_RECORD(RemainingTimerModel, p, t, remaining_hours)

// The claimed free pack: the pack, its copies and the cards the server opened in it.
struct FreePackModel {
    PackDetail pack_info;
    std::vector<std::string> pack_ids;
    std::vector<Card> cards;
};
JSON_RECORD(FreePackModel, pack_info, pack_ids, cards)

// Its own envelope, with the server time as whole epoch seconds.
struct FreePackResponseModel {
    int status = 0;
    std::string message;
    int timestamp = 0;
    std::int64_t ts = 0;
    RemainingTimerModel data;
};
JSON_RECORD(FreePackResponseModel, status, message, timestamp, ts, data)

// The claim's reply.
struct FreePackModelResponse : BaseResponse {
    std::int64_t ts = 0;
    FreePackModel data;
};
JSON_RECORD(FreePackModelResponse, status, message, timestamp, ts, data)

}  // namespace game
