#pragma once

#include "src/base/JsonRecord.h"

#include <cstdint>
#include <string>

namespace game {

// The user's remaining covers and power-ups inside the user record.
struct Combo {
    int b_cvrs = 0;
    int i_cvrs = 0;
    int bars = 0;
    int jucs = 0;
    int boost = 0;
};

JSON_RECORD(Combo, b_cvrs, i_cvrs, bars, jucs, boost)

// The user record as the cover counts arrive in it; only combo is read.
struct CoverCountDetails {
    std::string _id;
    std::string user_id;
    std::string nick_name;
    Combo combo;
};

JSON_RECORD(CoverCountDetails, _id, user_id, nick_name, combo)

struct UserRemainingCovers {
    int status = 0;
    std::string message;
    std::int64_t timestamp = 0;
    std::int64_t ts = 0;
    CoverCountDetails data;
};

JSON_RECORD(UserRemainingCovers, status, message, timestamp, ts, data)

// The covers a claim granted.
struct ClaimCoverResponseData {
    int b_cvrs = 0;
    int i_cvrs = 0;
};

JSON_RECORD(ClaimCoverResponseData, b_cvrs, i_cvrs)

struct ClaimCoverResponse {
    int status = 0;
    std::string message;
    std::int64_t timestamp = 0;
    ClaimCoverResponseData data;
};

JSON_RECORD(ClaimCoverResponse, status, message, timestamp, data)

struct PurchaseCoverAttributes {
    std::string item_id;
    std::string type = "combo";
    std::string purchase_type = "coins";
    int quantity = 0;
};

JSON_RECORD(PurchaseCoverAttributes, item_id, type, purchase_type, quantity)

struct PurchaseCoverBody {
    PurchaseCoverAttributes attributes;
};

JSON_RECORD(PurchaseCoverBody, attributes)

struct CoverPurchaseResponse {
    int status = 0;
    std::string message;
    std::int64_t timestamp = 0;
    std::int64_t ts = 0;
};

JSON_RECORD(CoverPurchaseResponse, status, message, timestamp, ts)

// One cover spent by a missed capture; the keys go out in this order.
struct CoverAttributes {
    int i_cvrs = 0;
    int b_cvrs = 0;
};

JSON_RECORD(CoverAttributes, i_cvrs, b_cvrs)

struct CoverBody {
    CoverAttributes attributes;
};

JSON_RECORD(CoverBody, attributes)

// The covers an inventory tile shows.
struct CoversDetails {
    int b_cvrs = 0;
    int i_cvrs = 0;
};

JSON_RECORD(CoversDetails, b_cvrs, i_cvrs)

}  // namespace game
