/*
 * Declares the REST calls for user lists, follows, blocks, single users and referral settings.
 * Each call takes a callback and reports through it instead of returning a value. Failure arrives
 * through the same callback, as false or an empty optional with placeholder values, so callers
 * need no second error path. The callback may run before the call returns, when no client is
 * available.
 */
#pragma once

#include "src/net/EndpointGroup.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

// Named only in callback signatures here, so declarations are enough. Code that builds or invokes
// such a callback needs the full types, which SocialReplies.h brings in.
struct BlockedUserDetails;
struct ReferralBonus;
struct UserCountResponseModel;
struct UserDetailsResponseModel;

// The social graph's operations: user lists, follow and block, another user, referral settings.
class SocialAPI : public EndpointGroup {
public:
    using EndpointGroup::EndpointGroup;
    using UserListCallback = std::function<void(bool, std::vector<UserDetailsResponseModel>, int count, std::string searchKey)>;

    // -- social/net/SocialEndpoints.cpp
    void GetAllUsers(bool isAsync, const std::string& timeStamp, int limit, const std::string& searchKey,
                     std::function<void(bool, std::optional<UserCountResponseModel>, std::string timestamp,
                                        std::string searchKey)> callback);
    // The count handed to the callback is the server's total for the list, not the size of the
    // page received.
    void GetFriendsList(int pageno, int limit, const std::string& searchKey, UserListCallback callback);
    void GetFollowersList(int pageno, int limit, const std::string& searchKey, UserListCallback callback);
    void GetFollowingList(int pageno, int limit, const std::string& searchKey, UserListCallback callback);
    void GetBlockedUsers(const std::string& timeStamp, int limit, int page,
                         std::function<void(bool, std::vector<BlockedUserDetails>)> callback);
    // The bool passed to the callback is the outcome of the request; an id that cannot form a path
    // segment gives false with nothing sent.
    void FollowUser(const std::string& id, bool isAsync, APIHandler::BoolCallback callback);
    void UnfollowUser(const std::string& id, bool isAsync, APIHandler::BoolCallback callback);
    void BlockUser(const std::string& id, bool isAsync, APIHandler::BoolCallback callback);
    void UnBlockUser(const std::string& id, APIHandler::BoolCallback callback);
    // Nothing when the user cannot be had.
    void GetUserForId(const std::string& id, std::function<void(std::optional<UserDetailsResponseModel>)> callback);
    void GetReferralSettings(
        std::function<void(bool, std::optional<ReferralBonus>, std::string desc, double priceFrom)> callback);

private:
    // Selects the transport method in UserAction; a new value needs its own case in the switch
    // there.
    enum class UserVerb { Post, Put, Delete };
    // One of the four operations on another user, at prefix, id and action.
    void UserAction(const char* operation, UserVerb verb, const char* prefix, const std::string& id, const char* action,
                    bool isAsync, APIHandler::BoolCallback callback);
};

}  // namespace game
