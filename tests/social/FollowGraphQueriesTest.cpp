/*
 * Checks the follow graph calls down to the exact query text and signature, then how a refusal
 * comes back to the caller. The calls are made in a fixed order against one canned reply, and the
 * recorded requests are compared by index with a table in the same order. A call added to one list
 * therefore needs its row at the same place in the other.
 */
#include "social/SocialEndpointFixture.h"

#include "src/base/AppConfig.h"
#include "src/social/net/SocialReplies.h"

#include "engine/formats/Md5.h"
#include "src/social/net/SocialAPI.h"

#include <string>

namespace game::testing {
namespace {

using FollowGraphQueriesTest = SocialEndpointTest;
using engine::HttpMethod;

// Returns the first header whose name matches exactly, case included. The marker for an absent
// header keeps it from passing as an empty one: a lost nonce would put "<missing>" into the
// expected hash and the signatures would differ.
std::string HeaderOf(const engine::HttpRequest& request, const std::string& name) {
    for (const auto& header : request.headers)
        if (header.name == name) return header.value;
    return "<missing>";
}

// The follow graph's queries as the screens make them; each carries an empty body and a
// signature over the empty text.
TEST_F(FollowGraphQueriesTest, EachCallSendsItsExactQuerySignedOverTheEmptyText) {
    // The SocialAPI objects are temporaries that are gone before Frames() runs, so an operation
    // may not rely on its own object living on.
    AnswerAll(Envelope("[]"));
    SocialAPI(&api).GetAllUsers(true, "0", 300, "", {});
    SocialAPI(&api).GetAllUsers(true, "2024-01-02T03:04:05.000Z", 300, "abc", {});
    SocialAPI(&api).GetFriendsList(0, 300, "", SocialAPI::UserListCallback{});
    SocialAPI(&api).GetFollowersList(1, 300, "a&b=c", {});
    SocialAPI(&api).GetFollowingList(2, 300, "ab c", {});
    SocialAPI(&api).GetBlockedUsers("", 100, 0, {});
    SocialAPI(&api).FollowUser("u7", true, {});
    SocialAPI(&api).UnfollowUser("u7", true, {});
    SocialAPI(&api).BlockUser("u/7", true, {});
    SocialAPI(&api).UnBlockUser("u7?x", {});
    SocialAPI(&api).GetUserForId("u7&id=u8", {});
    Frames();

    struct Expected {
        HttpMethod method;
        const char* url;
    };
    // An empty keyword drops its parameter, but an empty cursor stays as "t=". Values are
    // percent-encoded, so "a&b=c" becomes a%26b%3Dc and cannot split into a second parameter; in
    // "u7&id=u8" the same rule keeps a single id.
    const Expected expected[] = {
        {HttpMethod::Get, "http://test/user/v2/users?t=0&l=300"},
        {HttpMethod::Get, "http://test/user/v2/users?t=2024-01-02T03%3A04%3A05.000Z&l=300&keyword=abc"},
        {HttpMethod::Get, "http://test/user/v2/user/friends?p=0&l=300"},
        {HttpMethod::Get, "http://test/user/v2/user/followers?p=1&l=300&keyword=a%26b%3Dc"},
        {HttpMethod::Get, "http://test/user/v2/user/followings?p=2&l=300&keyword=ab%20c"},
        {HttpMethod::Get, "http://test/user/v2/user/blocked-list?t=&l=100&p=0"},
        {HttpMethod::Post, "http://test/user/v3/user/u7/follow"},
        {HttpMethod::Put, "http://test/user/v2/user/u7/unFollow"},
        {HttpMethod::Post, "http://test/user/v2/user/u%2F7/block"},
        {HttpMethod::Delete, "http://test/user/v2/user/u7%3Fx/unblock"},
        {HttpMethod::Get, "http://test/user/v2/user/details?id=u7%26id%3Du8"},
    };
    const auto& requests = http->Requests();
    // Stops the test on a wrong count, since the loop below indexes both lists together.
    ASSERT_EQ(requests.size(), std::size(expected));
    const std::string salt = AppConfig::Instance()->signingSalt;
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& request = requests[i];
        EXPECT_EQ(request.method, expected[i].method) << i;
        EXPECT_EQ(request.url, expected[i].url) << i;
        EXPECT_EQ(Body(i), "") << i;
        if (request.method != HttpMethod::Get) EXPECT_EQ(HeaderOf(request, "Content-Type"), "application/json") << i;
        // The signature is the MD5 of the Authorization value, the salt and the nonce joined in
        // that order. An empty body adds no text, which is why none appears here.
        EXPECT_EQ(HeaderOf(request, "signature"),
                  engine::Md5Hex(HeaderOf(request, "Authorization") + salt + HeaderOf(request, "nonce")))
            << i;
    }
}

TEST_F(FollowGraphQueriesTest, ARefusedFollowWarnsWithTheServersMessageAndFails) {
    // The refusal is in the envelope's own status field. It must reach the caller as one false and
    // the player as one alert, which the fixture writes down as title, colon, message.
    AnswerAll(R"({"status":400,"message":"already following","timestamp":"1"})");
    std::vector<bool> answers;
    SocialAPI(&api).FollowUser("u7", true, [&](bool ok) { answers.push_back(ok); });
    Frames();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(alerts, std::vector<std::string>{"Warning: already following"});
}

}  // namespace
}  // namespace game::testing
