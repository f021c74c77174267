/*
 * Runs operations that place an id in their URL path with ids that cannot be a path segment, and
 * expects a failure without any request. One shared counter collects the outcomes through a
 * callback that fits every signature, and the helper drives the list. The end of the test shows
 * the limit of the rule: dots within a longer id are fine.
 */
#include "social/SocialEndpointFixture.h"

#include "src/core/HubAPI.h"
#include "src/model/Card.h"
#include "src/model/FilterBody.h"
#include "src/social/chat/ChatAPI.h"
#include "src/social/chat/ChatModel.h"
#include "src/social/net/SocialAPI.h"
#include "src/social/notifications/NotificationAPI.h"
#include "src/social/profile/FriendCardsAPI.h"

#include "common/RefusedSegments.h"

#include <functional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using SocialPathSegmentTest = SocialEndpointTest;

// An id of "", "." or ".." would name no segment or a folder once the URL is resolved: each
// operation that puts one in its path fails at once, exactly once, and sends nothing.
TEST_F(SocialPathSegmentTest, AnIdThatNamesNoSegmentIsRefusedBeforeAnyRequest) {
    // A reply is ready for any request, so an operation that did send one would not merely hang
    // unanswered.
    AnswerAll(R"({"status":200,"message":"ok","data":[]})");
    FilterBody filter;
    int failures = 0;
    // A success adds 100 and a failure 1, so a wrong success cannot be mistaken for the single
    // failure expected. The trailing pack swallows whatever else a callback is given, such as a
    // list or a count.
    auto failed = [&](bool ok, auto&&...) { failures += ok ? 100 : 1; };
    // Private history takes two ids joined by a slash, so it is listed twice: once with the tested
    // id last and once with it first. A check of the joined text alone would miss "u1/..".
    const std::vector<std::function<void(const std::string&)>> operations = {
        [&](const std::string& id) { ChatAPI(&api).GetPrivateChatHistory("u1/" + id, failed); },
        [&](const std::string& id) { ChatAPI(&api).GetPrivateChatHistory(id + "/u2", failed); },
        [&](const std::string& id) { ChatAPI(&api).GetForumChatHistory(id, failed); },
        [&](const std::string& id) { ChatAPI(&api).GetFriendsList(id, failed); },
        [&](const std::string& id) { ChatAPI(&api).GetFlaggedMessagesList(id, failed); },
        [&](const std::string& id) { NotificationAPI(&api).GetAllUnreadNotifications(id, 0, failed); },
        [&](const std::string& id) { NotificationAPI(&api).GetNotificationsCount(id, failed); },
        [&](const std::string& id) { SocialAPI(&api).FollowUser(id, true, failed); },
        [&](const std::string& id) { SocialAPI(&api).UnfollowUser(id, true, failed); },
        [&](const std::string& id) { SocialAPI(&api).BlockUser(id, true, failed); },
        [&](const std::string& id) { SocialAPI(&api).UnBlockUser(id, failed); },
        [&](const std::string& id) { FriendCardsAPI(&api).GetOtherUserShowcaseCards(id, failed); },
        [&](const std::string& id) { FriendCardsAPI(&api).GetFriendAllWishlistCards(id, "", failed); },
        [&](const std::string& id) { HubAPI(&api).DeleteUserhistory(id, failed); },
    };
    // Frames() is passed in so that the helper can run pending work, which would bring a late
    // second callback to light.
    testing_support::ExpectEachRefusedOnce(operations, failures, [this] { Frames(); });
    EXPECT_EQ(RequestCount(), 0u);
    // The same operations with a dot inside an id send it encoded.
    SocialAPI(&api).FollowUser("a.b", true, nullptr);
    ChatAPI(&api).GetPrivateChatHistory("u1/...", nullptr);
    ASSERT_EQ(RequestCount(), 2u);
    // The dot needs no escaping and stays as it is; three dots are an ordinary name, unlike one or
    // two.
    EXPECT_EQ(http->Requests()[0].url, "http://test/user/v3/user/a.b/follow");
    EXPECT_EQ(http->Requests()[1].url, "http://test/chat/private/u1/...");
}

}  // namespace
}  // namespace game::testing
