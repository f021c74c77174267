#pragma once

#include "src/base/JsonRecord.h"

#include <string>

namespace game {

// The part of a user that every row of users carries: the signed-in user's record and the
// rows of other users in social, trade, auction and contest lists.
struct BaseUserDetails {
    std::string user_id;
    std::string nick_name;
    std::string profile_picture;  // URL; its last path part names the cached file
};

JSON_RECORD(BaseUserDetails, user_id, nick_name, profile_picture)

}  // namespace game
