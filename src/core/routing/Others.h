#pragma once

#include "src/base/JsonRecord.h"

#include <string>

namespace game {

// The push and deep-link payload: "t" names the place to open, the other keys what to open
// there.
struct Others {
    std::string following_id;  // the friends tab's user ("friend")
    std::string t;             // the target type
    std::string tradeId;
    std::string friend_id;  // the followers tab's user ("follow")
    std::string contestId;
    std::string bId;  // a store brand
    std::string pId;  // a store pack
    std::string url;  // opened for "url"
    std::string senderId;
    std::string auctionId;
    int tournamentId = 0;
    int tournamentLevelId = 0;
};

JSON_RECORD(Others, following_id, t, tradeId, friend_id, contestId, bId, pId, url, senderId, auctionId,
            tournamentId, tournamentLevelId)

}  // namespace game
