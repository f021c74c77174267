#pragma once

#include "src/base/JsonRecord.h"
#include "src/model/BaseResponse.h"

#include <string>
#include <vector>

namespace game {

// A coin bundle on sale for money, some with VIP time and a daily-bonus multiplier.
struct CoinsBundle {
    std::string _id;
    std::string bundle_name;  // shown upper-cased
    int coin_count = 0;       // stock
    int coin_used_count = 0;
    int no_of_coins = 0;
    std::string abs_coin_image_url;
    double price = 0;  // money
    std::string status;
    std::string start_date_time;
    std::string end_date_time;
    std::string created_date_time;
    std::string updated_date_time;
    int bundle_sold_count = 0;
    std::string bundle_meta_id;
    int on_offer = 0;
    std::string price_type;
    int one_time_per_user = 0;
    std::string coin_type;
    int store_order = 0;
    bool isHighlight = false;
    float reward_multiplier = 0;  // daily-bonus multiplier while VIP
    int no_of_vip_hours = 0;
    int disc_pct = 0;  // extra coins in percent
};

JSON_RECORD(CoinsBundle, _id, bundle_name, coin_count, coin_used_count, no_of_coins, abs_coin_image_url, price, status,
            start_date_time, end_date_time, created_date_time, updated_date_time, bundle_sold_count, bundle_meta_id,
            on_offer, price_type, one_time_per_user, coin_type, store_order, isHighlight, reward_multiplier,
            no_of_vip_hours, disc_pct)

struct CoinsBundleResponse : BaseResponse {
    std::vector<CoinsBundle> data;
};

JSON_RECORD(CoinsBundleResponse, status, message, timestamp, data)

}  // namespace game
