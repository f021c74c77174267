#pragma once

#include "src/base/JsonRecord.h"

#include <string>

namespace game {

// An auction as the auction screens know it; so far only its id, which opens it.
struct AuctionData {
    std::string _id;
};

JSON_RECORD(AuctionData, _id)

}  // namespace game
