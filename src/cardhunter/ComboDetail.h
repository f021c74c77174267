#pragma once

#include "src/base/JsonRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// A covers offer: sleeves and hard covers for coins. Only the members the covers pop-up uses.
struct ComboDetail {
    std::string _id;
    std::string name;
    int b_cvrs = 0;  // sleeves in the offer
    int i_cvrs = 0;  // hard covers in the offer
    double price = 0;
};

JSON_RECORD(ComboDetail, _id, name, b_cvrs, i_cvrs, price)

// The data of the covers store reply.
struct CoversStoreData {
    std::vector<ComboDetail> combo;
    int freeTime = 0;  // seconds until the free covers can be claimed
};

JSON_RECORD(CoversStoreData, combo, freeTime)

struct CoversStoreResponse {
    int status = 0;
    std::string message;
    std::int64_t timestamp = 0;
    CoversStoreData data;
};

JSON_RECORD(CoversStoreResponse, status, message, timestamp, data)

}  // namespace game
