/*
 * Builds the social requests and turns their replies into plain callback values. Each operation
 * replaces an empty callback with one that does nothing, obtains a client, composes a URL on the
 * user service's base address and hands the transport a reply handler. The paged lists share
 * GetUserList, and the four actions on another user share UserAction. Reads parse a typed record
 * through social::ReplyTo, whose success and failure branches both end in the caller's callback,
 * while actions use the client's own bool reply.
 */
#include "src/social/net/SocialAPI.h"

#include "src/base/AppConfig.h"
#include "src/net/APIHandler.h"
#include "src/social/net/SocialReplies.h"
#include "src/social/net/SocialReply.h"

#include "engine/formats/PercentEncoding.h"

#include <utility>

// The social graph's operations: user lists, follow and block, another user, referral settings.
namespace game {

namespace {

// Gives a fragment to append after existing parameters, hence the leading "&". An empty key adds
// nothing; "a&b" gives "&keyword=a%26b", so the key's own "&" cannot start another parameter.
std::string KeywordQuery(const std::string& searchKey) {
    return searchKey.empty() ? "" : "&keyword=" + engine::PercentEncode(searchKey);
}

}  // namespace

void SocialAPI::GetAllUsers(
    bool /*isAsync*/, const std::string& timeStamp, int limit, const std::string& searchKey,
    std::function<void(bool, std::optional<UserCountResponseModel>, std::string, std::string)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetAllUsers");
    // This failure is reported at once, before GetAllUsers returns, so a caller must be ready for
    // its callback during the call itself.
    if (!api) return callback(false, std::nullopt, "0", "");
    const AppConfig* config = &Config();
    const std::string url = config->remoteConfigURLForUser + "/v2/users?t=" + engine::PercentEncode(timeStamp) +
                            "&l=" + std::to_string(limit) + KeywordQuery(searchKey);
    api->nativeAPIHandler->Get(url, APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, ""),
                          social::ReplyTo<AllUsersResponseModel>(
                              *api, {},
                              [callback, searchKey](AllUsersResponseModel& reply) {
                                  // The search key is handed back with the result, so a caller can
                                  // tell which search a late reply answers. The failure branch
                                  // gives an empty key and the timestamp "0" instead.
                                  callback(true, std::move(reply.data), reply.timestamp, searchKey);
                              },
                              [callback] { callback(false, std::nullopt, "0", ""); }));
}

namespace {

// The three paged user lists share their request and reply.
// api is the checked client.
void GetUserList(APIHandler* api, const std::string& path, int pageno, int limit, const std::string& searchKey,
                 SocialAPI::UserListCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    if (!api) return callback(false, {}, 0, "");
    // path must end in "?p=", since the page number follows it directly: friends, page 2, limit 20
    // and no key give "/v2/user/friends?p=2&l=20".
    const std::string url = AppConfig::Instance()->remoteConfigURLForUser + path + std::to_string(pageno) +
                            "&l=" + std::to_string(limit) + KeywordQuery(searchKey);
    api->nativeAPIHandler->Get(url, APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, ""),
                              social::ReplyTo<AllUsersResponseModel>(
                                  *api, {},
                                  [callback, searchKey](AllUsersResponseModel& reply) {
                                      // The list is moved out of the parsed reply, which is not
                                      // used afterwards. count is the server's total, so a caller
                                      // can compare it with the users loaded so far to see whether
                                      // more pages remain.
                                      callback(true, std::move(reply.data.list), reply.data.count, searchKey);
                                  },
                                  [callback] { callback(false, {}, 0, ""); }));
}

}  // namespace

// The client is looked up here under this operation's own name, then checked for null inside
// GetUserList; the same holds for the two lists below.
void SocialAPI::GetFriendsList(int pageno, int limit, const std::string& searchKey, UserListCallback callback) {
    GetUserList(Client("GetFriendsList"), "/v2/user/friends?p=", pageno, limit, searchKey, std::move(callback));
}

void SocialAPI::GetFollowersList(int pageno, int limit, const std::string& searchKey, UserListCallback callback) {
    GetUserList(Client("GetFollowersList"), "/v2/user/followers?p=", pageno, limit, searchKey, std::move(callback));
}

void SocialAPI::GetFollowingList(int pageno, int limit, const std::string& searchKey, UserListCallback callback) {
    GetUserList(Client("GetFollowingList"), "/v2/user/followings?p=", pageno, limit, searchKey, std::move(callback));
}

// Takes both a timestamp and a page number, unlike the lists above. Only the users reach the
// callback: the reply's total count is dropped, so the caller cannot learn it from here.
void SocialAPI::GetBlockedUsers(const std::string& timeStamp, int limit, int page,
                                 std::function<void(bool, std::vector<BlockedUserDetails>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetBlockedUsers");
    if (!api) return callback(false, {});
    const AppConfig* config = &Config();
    const std::string url = config->remoteConfigURLForUser + "/v2/user/blocked-list?t=" +
                            engine::PercentEncode(timeStamp) + "&l=" + std::to_string(limit) +
                            "&p=" + std::to_string(page);
    api->nativeAPIHandler->Get(url, APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, ""),
                          social::ReplyTo<BlockedUserResponseModel>(
                              *api, {},
                              [callback](BlockedUserResponseModel& reply) { callback(true, std::move(reply.data.list)); },
                              [callback] { callback(false, {}); }));
}

// Follow goes to a v3 path, while the other three actions use v2, which is why the prefix is
// passed in full by each of them.
void SocialAPI::FollowUser(const std::string& id, bool isAsync, APIHandler::BoolCallback callback) {
    UserAction("FollowUser", UserVerb::Post, "/v3/user/", id, "/follow", isAsync, std::move(callback));
}

void SocialAPI::UnfollowUser(const std::string& id, bool isAsync, APIHandler::BoolCallback callback) {
    UserAction("UnfollowUser", UserVerb::Put, "/v2/user/", id, "/unFollow", isAsync, std::move(callback));
}

void SocialAPI::BlockUser(const std::string& id, bool isAsync, APIHandler::BoolCallback callback) {
    UserAction("BlockUser", UserVerb::Post, "/v2/user/", id, "/block", isAsync, std::move(callback));
}

// Delete takes no async flag, so the true given here has no effect on the request; it only fills
// UserAction's parameter.
void SocialAPI::UnBlockUser(const std::string& id, APIHandler::BoolCallback callback) {
    UserAction("UnBlockUser", UserVerb::Delete, "/v2/user/", id, "/unblock", true, std::move(callback));
}

// Joins prefix, id and action into one path: "/v2/user/", "42" and "/block" give
// "/v2/user/42/block". The callback gets false without a request if there is no client or the id
// is refused by PathSegment.
void SocialAPI::UserAction(const char* operation, UserVerb verb, const char* prefix,
                           const std::string& id, const char* action, bool isAsync, APIHandler::BoolCallback callback) {
    if (!callback) callback = [](bool) {};
    APIHandler* api = Client(operation);
    if (!api) return callback(false);
    // The id becomes part of the path and not a query value, so it goes through PathSegment, which
    // can refuse it, instead of plain percent-encoding.
    const auto user = PathSegment(operation, id);
    if (!user) return callback(false);
    const std::string url = Config().remoteConfigURLForUser + prefix + *user + action;
    const auto headers = api->GetHeaders(EHeaderType::Generic, "");
    // This moves the callback away, so every early return that calls it must stay above this line.
    auto reply = api->BoolReply({}, std::move(callback));
    auto& transport = *api->nativeAPIHandler;
    // Exactly one case runs, so moving reply in each is sound. All three send an empty body,
    // because the URL alone names the user and the action.
    switch (verb) {
        case UserVerb::Post: return transport.Post(url, "", APIHandler::JSON_CONTENT_TYPE, headers, isAsync, std::move(reply));
        case UserVerb::Put: return transport.Put(url, "", APIHandler::JSON_CONTENT_TYPE, headers, isAsync, std::move(reply));
        case UserVerb::Delete: return transport.Delete(url, "", APIHandler::JSON_CONTENT_TYPE, headers, std::move(reply));
    }
}

// The id travels as a query value here, so percent-encoding is enough and no PathSegment check is
// made.
void SocialAPI::GetUserForId(const std::string& id,
                              std::function<void(std::optional<UserDetailsResponseModel>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetUserForId");
    if (!api) return callback(std::nullopt);
    const AppConfig* config = &Config();
    api->nativeAPIHandler->Get(config->remoteConfigURLForUser + "/v2/user/details?id=" + engine::PercentEncode(id),
                          APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, ""),
                          social::ReplyTo<OtherUserResponseModel>(
                              *api, {},
                              [callback](OtherUserResponseModel& reply) {
                                  // The reply carries a list, of which only the first user is
                                  // used. An empty list gives the same empty optional as a failed
                                  // request, so callers cannot tell the two apart.
                                  if (reply.data.empty()) return callback(std::nullopt);
                                  callback(std::move(reply.data.front()));
                              },
                              [callback] { callback(std::nullopt); }));
}

// Passes on one bonus with its description and starting price; other entries in the reply are
// ignored.
void SocialAPI::GetReferralSettings(
    std::function<void(bool, std::optional<ReferralBonus>, std::string, double)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetReferralSettings");
    if (!api) return callback(false, std::nullopt, "", 0);
    const AppConfig* config = &Config();
    api->nativeAPIHandler->Get(
        config->remoteConfigURLForUser + "/v4/dashboard/referral", APIHandler::JSON_CONTENT_TYPE,
        api->GetHeaders(EHeaderType::Generic, ""),
        social::ReplyTo<ReferralSettingsResponse>(
            *api, {},
            [callback](ReferralSettingsResponse& reply) {
                // A reply that parsed well still counts as a failure when it has no entry or its
                // first entry has no bonus. This check also guards the front() calls below, which
                // need non-empty lists.
                if (reply.data.empty() || reply.data.front().bonus.empty()) return callback(false, std::nullopt, "", 0);
                const ReferralSettingsData& first = reply.data.front();
                // Bonus, description and price all come from the same first entry, so they belong
                // together; price_to is not passed on.
                callback(true, first.bonus.front(), first.desc, first.price_from);
            },
            [callback] { callback(false, std::nullopt, "", 0); }));
}

}  // namespace game
