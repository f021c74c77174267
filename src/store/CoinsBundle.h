#pragma once

#include "src/model/BaseResponse.h"
#include "src/base/JsonRecord.h"

#include <string>
#include <vector>

namespace game {

// A coin bundle on sale. Only the members the coins pop-up shows so far.
struct CoinsBundle {
    std::string _id;
    std::string name;
    int coins = 0;
    double price = 0;
    std::string product_id;
};

JSON_RECORD(CoinsBundle, _id, name, coins, price, product_id)

struct CoinsBundleResponse : BaseResponse {
    std::vector<CoinsBundle> data;
};

JSON_RECORD(CoinsBundleResponse, status, message, timestamp, data)

}  // namespace game
