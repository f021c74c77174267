#pragma once

#include "src/base/JsonRecord.h"
#include "src/model/BaseResponse.h"
#include "src/model/ReferralBonus.h"
#include "src/model/UserDetailsResponseModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One page of users inside the user-list replies, with the signed-in user's counts.
struct UserCountResponseModel {
    std::vector<UserDetailsResponseModel> list;
    int count = 0;  // every user of the list on the server
    int followers = 0;
    int following = 0;
    int friends = 0;
};

JSON_RECORD(UserCountResponseModel, list, count, followers, following, friends)

struct AllUsersResponseModel : BaseResponse {
    UserCountResponseModel data;
};

JSON_RECORD(AllUsersResponseModel, status, message, timestamp, data)

struct BlockedUserDetails {
    std::string user_id;
    std::string nick_name;
    std::string first_name;
    std::string last_name;
    std::string profile_picture;
    std::string created_date_time;
};

JSON_RECORD(BlockedUserDetails, user_id, nick_name, first_name, last_name, profile_picture, created_date_time)

struct BlockedUserResponseData {
    int count = 0;
    std::vector<BlockedUserDetails> list;
};

JSON_RECORD(BlockedUserResponseData, count, list)

struct BlockedUserResponseModel : BaseResponse {
    BlockedUserResponseData data;
};

JSON_RECORD(BlockedUserResponseModel, status, message, timestamp, data)

struct OtherUserResponseModel : BaseResponse {
    std::vector<UserDetailsResponseModel> data;
};

JSON_RECORD(OtherUserResponseModel, status, message, timestamp, data)

struct ReferralSettingsData {
    double price_from = 0;
    double price_to = 0;
    std::string desc;
    std::vector<ReferralBonus> bonus;
};

JSON_RECORD(ReferralSettingsData, price_from, price_to, desc, bonus)

struct ReferralSettingsResponse : BaseResponse {
    std::int64_t ts = 0;
    std::vector<ReferralSettingsData> data;
};

JSON_RECORD(ReferralSettingsResponse, status, message, timestamp, ts, data)

// When the user last read the private chat with one partner.
struct UnreadMessage {
    std::int32_t time = 0;  // server seconds
    std::string userID;
};

JSON_RECORD(UnreadMessage, time, userID)

// The read marks of private chats, kept as text under the preference "unreadMessage".
struct UnreadData {
    std::vector<UnreadMessage> unreadMessage;
};

JSON_RECORD(UnreadData, unreadMessage)

}  // namespace game
