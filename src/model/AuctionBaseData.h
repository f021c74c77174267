#pragma once

#include "src/base/JsonRecord.h"

namespace game {

// The user's auction fees and limits, as the server sets them; the app computes no fee itself.
struct AuctionBaseData {
    int feature_fees = 0;       // coins to feature one auction
    int listing_fees = 0;       // coins to list one auction
    int deduction_per = 0;      // percent of the sale amount the server keeps
    int no_bid_refund_per = 0;  // percent of the listing fee refunded when nobody bid
    int per_day_limit = 0;      // auctions a user without VIP may create a day
    int todays_count = 0;       // auctions the user created today
};

JSON_RECORD(AuctionBaseData, feature_fees, listing_fees, deduction_per, no_bid_refund_per,
                   per_day_limit, todays_count)

}  // namespace game
