#pragma once

#include "src/base/JsonRecord.h"
#include "src/model/ComboDetail.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The data of the covers store reply.
struct CoversStoreData {
    std::vector<ComboDetail> combo;
    int freeTime = 0;  // milliseconds until the free covers can be claimed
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
