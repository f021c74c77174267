#pragma once

#include "src/base/JsonRecord.h"
#include "src/model/BaseResponse.h"
#include "src/model/Reward.h"

#include <cstdint>
#include <string>
#include <vector>

// The deals: the store's "POWER UPS" list and the home screen's deal tile.
namespace game {

struct StoreDealData {
    // Seconds until it expires on the server clock whose now is given.
    int RemainingTime(std::int32_t now) const { return static_cast<int>(std::int64_t{expAt} - now); }

    std::string _id;
    std::string nm;
    std::string desc;
    int oneTimeOffer = 0;
    int dTyp = 0;
    std::string storeImg;
    std::string storeBannerImg;
    double price = 0;
    int delay = 0;
    int status = 0;
    std::string cDt;
    std::string mDt;
    int exp_hrs = 0;
    int exp_mins = 0;
    int expAt = 0;  // epoch seconds on the server clock
    std::vector<DealsReward> rules;
    bool isFlipped = false;
    float reward_multiplier = 0;
    int no_of_vip_hours = 0;
};

JSON_RECORD(StoreDealData, _id, nm, desc, oneTimeOffer, dTyp, storeImg, storeBannerImg, price, delay, status, cDt, mDt,
            exp_hrs, exp_mins, expAt, rules, isFlipped, reward_multiplier, no_of_vip_hours)

struct StoreDealsResponseModel {
    int timestamp = 0;
    std::int64_t ts = 0;
    int status = 0;
    std::string message;
    std::vector<StoreDealData> data;
};

JSON_RECORD(StoreDealsResponseModel, timestamp, ts, status, message, data)

// The home screen's deal.
struct DealsData {
    std::string _id;
    std::string nm;
    std::string bnrImg;    // tile picture
    std::string popUpImg;  // pop-up picture
    int delay = 0;
    int status = 0;
    std::int64_t deals_expires = 0;  // above 0 for a timed deal
    std::vector<DealsReward> rules;
    double price = 0;
    int oneTimeOffer = 0;
};

JSON_RECORD(DealsData, _id, nm, bnrImg, popUpImg, delay, status, deals_expires, rules, price, oneTimeOffer)

struct DealsResponse {
    int status = 0;
    std::string message;
    int timestamp = 0;
    std::int64_t ts = 0;
    DealsData data;
};

JSON_RECORD(DealsResponse, status, message, timestamp, ts, data)

struct DealCountData {
    std::string _id;
    int deal_avail_cnt = 0;  // deals left
};

JSON_RECORD(DealCountData, _id, deal_avail_cnt)

struct DealCountResponse : BaseResponse {
    std::int64_t ts = 0;
    DealCountData data;
};

JSON_RECORD(DealCountResponse, status, message, timestamp, ts, data)

}  // namespace game
