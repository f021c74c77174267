#pragma once

#include "src/model/BaseUserDetails.h"

#include <string>
#include <utility>

namespace game {

// The kinds of trade; a profile starts direct ones.
enum class ETradeType { Open = 0, Direct = 1 };

// The counterpart of a trade: who it is made with.
struct BidUserDetails {
    BidUserDetails() = default;
    BidUserDetails(std::string userId, std::string nickName, std::string picture) {
        user_info.user_id = std::move(userId);
        user_info.nick_name = std::move(nickName);
        user_info.profile_picture = std::move(picture);
    }

    BaseUserDetails user_info;
};

JSON_RECORD(BidUserDetails, user_info)

}  // namespace game
