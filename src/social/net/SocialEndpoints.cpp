#include "src/base/AppConfig.h"
#include "src/net/APIHandler.h"
#include "src/social/net/SocialReplies.h"
#include "src/social/net/SocialReply.h"

#include "engine/formats/PercentEncoding.h"

#include <utility>

// The social graph's operations: user lists, follow and block, another user, referral settings.
namespace game {

namespace {

std::string KeywordQuery(const std::string& searchKey) {
    return searchKey.empty() ? "" : "&keyword=" + engine::PercentEncode(searchKey);
}

}  // namespace

void APIHandler::GetAllUsers(
    bool /*isAsync*/, const std::string& timeStamp, int limit, const std::string& searchKey,
    std::function<void(bool, std::optional<UserCountResponseModel>, std::string, std::string)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetAllUsers");
    if (!config || !nativeAPIHandler) return callback(false, std::nullopt, "0", "");
    const std::string url = config->remoteConfigURLForUser + "/v2/users?t=" + engine::PercentEncode(timeStamp) +
                            "&l=" + std::to_string(limit) + KeywordQuery(searchKey);
    nativeAPIHandler->Get(url, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, ""),
                          social::ReplyTo<AllUsersResponseModel>(
                              *this, {},
                              [callback, searchKey](AllUsersResponseModel& reply) {
                                  callback(true, std::move(reply.data), reply.timestamp, searchKey);
                              },
                              [callback] { callback(false, std::nullopt, "0", ""); }));
}

namespace {

// The three paged user lists share their request and reply.
void GetUserList(APIHandler& api, const char* operation, const std::string& path, int pageno, int limit,
                 const std::string& searchKey, APIHandler::UserListCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = APIHandler::ConfigFor(operation);
    if (!config || !api.nativeAPIHandler) return callback(false, {}, 0, "");
    const std::string url = config->remoteConfigURLForUser + path + std::to_string(pageno) +
                            "&l=" + std::to_string(limit) + KeywordQuery(searchKey);
    api.nativeAPIHandler->Get(url, APIHandler::JSON_CONTENT_TYPE, api.GetHeaders(EHeaderType::Generic, ""),
                              social::ReplyTo<AllUsersResponseModel>(
                                  api, {},
                                  [callback, searchKey](AllUsersResponseModel& reply) {
                                      callback(true, std::move(reply.data.list), reply.data.count, searchKey);
                                  },
                                  [callback] { callback(false, {}, 0, ""); }));
}

}  // namespace

void APIHandler::GetFriendsList(int pageno, int limit, const std::string& searchKey, UserListCallback callback) {
    GetUserList(*this, "GetFriendsList", "/v2/user/friends?p=", pageno, limit, searchKey, std::move(callback));
}

void APIHandler::GetFollowersList(int pageno, int limit, const std::string& searchKey, UserListCallback callback) {
    GetUserList(*this, "GetFollowersList", "/v2/user/followers?p=", pageno, limit, searchKey, std::move(callback));
}

void APIHandler::GetFollowingList(int pageno, int limit, const std::string& searchKey, UserListCallback callback) {
    GetUserList(*this, "GetFollowingList", "/v2/user/followings?p=", pageno, limit, searchKey, std::move(callback));
}

void APIHandler::GetBlockedUsers(const std::string& timeStamp, int limit, int page,
                                 std::function<void(bool, std::vector<BlockedUserDetails>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetBlockedUsers");
    if (!config || !nativeAPIHandler) return callback(false, {});
    const std::string url = config->remoteConfigURLForUser + "/v2/user/blocked-list?t=" +
                            engine::PercentEncode(timeStamp) + "&l=" + std::to_string(limit) +
                            "&p=" + std::to_string(page);
    nativeAPIHandler->Get(url, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, ""),
                          social::ReplyTo<BlockedUserResponseModel>(
                              *this, {},
                              [callback](BlockedUserResponseModel& reply) { callback(true, std::move(reply.data.list)); },
                              [callback] { callback(false, {}); }));
}

void APIHandler::FollowUser(const std::string& id, bool isAsync, BoolCallback callback) {
    if (!callback) callback = [](bool) {};
    const AppConfig* config = ConfigFor("FollowUser");
    if (!config || !nativeAPIHandler) return callback(false);
    nativeAPIHandler->Post(config->remoteConfigURLForUser + "/v3/user/" + engine::PercentEncode(id) + "/follow", "",
                           JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, ""), isAsync,
                           BoolReply({}, std::move(callback)));
}

void APIHandler::UnfollowUser(const std::string& id, bool isAsync, BoolCallback callback) {
    if (!callback) callback = [](bool) {};
    const AppConfig* config = ConfigFor("UnfollowUser");
    if (!config || !nativeAPIHandler) return callback(false);
    nativeAPIHandler->Put(config->remoteConfigURLForUser + "/v2/user/" + engine::PercentEncode(id) + "/unFollow", "",
                          JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, ""), isAsync,
                          BoolReply({}, std::move(callback)));
}

void APIHandler::BlockUser(const std::string& id, bool isAsync, BoolCallback callback) {
    if (!callback) callback = [](bool) {};
    const AppConfig* config = ConfigFor("BlockUser");
    if (!config || !nativeAPIHandler) return callback(false);
    nativeAPIHandler->Post(config->remoteConfigURLForUser + "/v2/user/" + engine::PercentEncode(id) + "/block", "",
                           JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, ""), isAsync,
                           BoolReply({}, std::move(callback)));
}

void APIHandler::UnBlockUser(const std::string& id, BoolCallback callback) {
    if (!callback) callback = [](bool) {};
    const AppConfig* config = ConfigFor("UnBlockUser");
    if (!config || !nativeAPIHandler) return callback(false);
    nativeAPIHandler->Delete(config->remoteConfigURLForUser + "/v2/user/" + engine::PercentEncode(id) + "/unblock", "",
                             JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, ""), BoolReply({}, std::move(callback)));
}

void APIHandler::GetUserForId(const std::string& id,
                              std::function<void(std::optional<UserDetailsResponseModel>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetUserForId");
    if (!config || !nativeAPIHandler) return callback(std::nullopt);
    nativeAPIHandler->Get(config->remoteConfigURLForUser + "/v2/user/details?id=" + engine::PercentEncode(id),
                          JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, ""),
                          social::ReplyTo<OtherUserResponseModel>(
                              *this, {},
                              [callback](OtherUserResponseModel& reply) {
                                  if (reply.data.empty()) return callback(std::nullopt);
                                  callback(std::move(reply.data.front()));
                              },
                              [callback] { callback(std::nullopt); }));
}

void APIHandler::GetReferralSettings(
    std::function<void(bool, std::optional<ReferralBonus>, std::string, double)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetReferralSettings");
    if (!config || !nativeAPIHandler) return callback(false, std::nullopt, "", 0);
    nativeAPIHandler->Get(
        config->remoteConfigURLForUser + "/v4/dashboard/referral", JSON_CONTENT_TYPE,
        GetHeaders(EHeaderType::Generic, ""),
        social::ReplyTo<ReferralSettingsResponse>(
            *this, {},
            [callback](ReferralSettingsResponse& reply) {
                if (reply.data.empty() || reply.data.front().bonus.empty()) return callback(false, std::nullopt, "", 0);
                const ReferralSettingsData& first = reply.data.front();
                callback(true, first.bonus.front(), first.desc, first.price_from);
            },
            [callback] { callback(false, std::nullopt, "", 0); }));
}

}  // namespace game
