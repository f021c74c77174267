#pragma once

#include "src/base/JsonRecord.h"

#include <string>

namespace game {

// A trade as the trade screens know it; so far only its id, which opens it.
struct TradeResponse {
    std::string _id;
};

JSON_RECORD(TradeResponse, _id)

}  // namespace game
