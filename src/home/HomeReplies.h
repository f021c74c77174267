#pragma once

#include "src/model/BaseResponse.h"
#include "src/model/Score.h"
#include "src/base/JsonRecord.h"

#include "src/model/Card.h"
#include "src/model/FreePackRecords.h"
#include "src/model/PackDetail.h"
#include "src/model/RemainingTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The body of a spin purchase.
struct PurchaseSpinAttributes {
    std::string spin_wheel_id;
};
JSON_RECORD(PurchaseSpinAttributes, spin_wheel_id)

struct PurchaseSpinBody {
    PurchaseSpinAttributes attributes;
};
JSON_RECORD(PurchaseSpinBody, attributes)

// The spins available after a purchase.
struct PurchaseSpinResponse : BaseResponse {
    std::int64_t ts = 0;
    int data = 0;
};
JSON_RECORD(PurchaseSpinResponse, status, message, timestamp, ts, data)

// What the free-spin claim reads of the user's spins.
struct FreeSpinCount {
    int available_spins = 0;
};
JSON_RECORD(FreeSpinCount, available_spins)

struct ClaimFreeSpinResponse : BaseResponse {
    std::int64_t ts = 0;
    FreeSpinCount data;
};
JSON_RECORD(ClaimFreeSpinResponse, status, message, timestamp, ts, data)

// The offer-wall and video coins claim: the user's counters after it.
struct ClaimModel {
    bool level_updated = false;
    Score score;
};
JSON_RECORD(ClaimModel, level_updated, score)

struct OfferWallClaimModel : BaseResponse {
    ClaimModel data;
};
JSON_RECORD(OfferWallClaimModel, status, message, timestamp, data)

// One line of the XP list: what an action earns.
struct XPInfoModel {
    std::string a_name;
    int count = 0;
};
JSON_RECORD(XPInfoModel, a_name, count)

struct XPInfoModelResponse {
    int status = 0;
    std::string message;
    int timestamp = 0;
    std::int64_t ts = 0;
    std::vector<XPInfoModel> data;
};
JSON_RECORD(XPInfoModelResponse, status, message, timestamp, ts, data)

// A claimed streak day's pack and its cards.
struct StreakPacks {
    PackDetail pack_info;
    std::vector<Card> cards;
};
JSON_RECORD(StreakPacks, pack_info, cards)

struct StreakUpdateData {
    std::vector<StreakPacks> pack;
    int status = 0;
};
JSON_RECORD(StreakUpdateData, pack, status)

struct StreakUpdateResponse : BaseResponse {
    std::int64_t ts = 0;
    StreakUpdateData data;
};
JSON_RECORD(StreakUpdateResponse, status, message, timestamp, ts, data)

}  // namespace game
