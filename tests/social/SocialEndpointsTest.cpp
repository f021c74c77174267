/*
 * Checks the chat, notification, hub and social operations at three points: the request each one
 * sends, how its reply is judged, and what happens when no request may be sent or the reply is to
 * be ignored. Two large tables carry most of the cases. The first is matched by position against
 * the recorded requests; the second runs one call at a time and compares the callback's answer,
 * the alert and the server clock. The client object is shared within a test, so the second table
 * resets its clock between cases.
 */
#include "social/SocialEndpointFixture.h"

#include "src/social/chat/ChatFlagBody.h"
#include "src/social/chat/ChatModel.h"
#include "src/social/chat/PushNotificationModel.h"
#include "src/social/net/SocialReplies.h"
#include "src/social/notifications/NotificationRecords.h"
#include "src/social/chat/ChatAPI.h"
#include "src/core/HubAPI.h"
#include "src/social/notifications/NotificationAPI.h"
#include "src/social/net/SocialAPI.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

using SocialEndpointsTest = SocialEndpointTest;
using engine::HttpMethod;

TEST_F(SocialEndpointsTest, EachOperationGoesToItsAddressWithItsVerbAndBody) {
    // One reply serves these calls because just the requests matter here; whether an operation can
    // use an empty list as its data is not checked.
    AnswerAll(Envelope("[]"));
    UserDetailsResponseModel partner;
    partner.user_id = "u2";
    ChatFlagBody flag;
    // The ids are text here but leave as JSON numbers, 22 and 11, as the expected flag body shows.
    flag.report_uid = "22";
    flag.reported_by_uid = "11";
    // The slash between the two ids stays a separator while the space inside the second is
    // encoded, giving u1/u%202; the ids are encoded one by one, not as a whole.
    ChatAPI(&api).GetPrivateChatHistory("u1/u 2", {});
    ChatAPI(&api).GetForumChatHistory("zarvoGroup", {});
    ChatAPI(&api).GetFriendsList("u1", std::function<void(bool, std::optional<Friendshistory>)>{});
    // The partner's id is used twice in the body: as the sole entry of the r_id array and as
    // chat_id.
    ChatAPI(&api).SendpushTouser(true, PushNotificationModel("u1", partner, "hi"));
    ChatAPI(&api).GetFlaggedMessagesList("contest 7", {});
    ChatAPI(&api).FlagMessage(true, flag, {});
    NotificationAPI(&api).UpdateNotificationDetails(true, "n1", "u1", {});
    // Just the user and the page are passed; the limit of 49 in the expected path is the client's
    // own. This path also starts with mosval_zarvo, while the update and count paths start with
    // mosval.
    NotificationAPI(&api).GetAllUnreadNotifications("u1", 0, {});
    NotificationAPI(&api).GetNotificationsCount("u1", {});
    // Only the partner is named, yet the path is private/u1/u2: the first id is not an argument
    // and has to come from the client's own state.
    HubAPI(&api).DeleteUserhistory("u2");
    // The cursor is empty but still sent as "t=", whereas the empty keyword of the friends call
    // below leaves no trace in its URL.
    SocialAPI(&api).GetAllUsers(true, "", 30, "joe b", {});
    SocialAPI(&api).GetFriendsList(2, 20, "", SocialAPI::UserListCallback{});
    SocialAPI(&api).GetFollowersList(0, 20, "al", {});
    SocialAPI(&api).GetFollowingList(1, 20, "", {});
    SocialAPI(&api).GetBlockedUsers("", 100, 0, {});
    SocialAPI(&api).FollowUser("u 9", true, {});
    SocialAPI(&api).UnfollowUser("u9", true, {});
    SocialAPI(&api).BlockUser("u9", true, {});
    SocialAPI(&api).UnBlockUser("u9", {});
    SocialAPI(&api).GetUserForId("u9", {});
    SocialAPI(&api).GetReferralSettings({});
    Frames();

    struct Expected {
        HttpMethod method;
        const char* url;
        const char* body;
    };
    // Rows follow the order of the calls above, one for one. Bodies are compared as text, so field
    // order and spacing count, and an empty body means that none or an empty one was sent.
    const Expected expected[] = {
        {HttpMethod::Get, "http://test/chat/private/u1/u%202", ""},
        {HttpMethod::Get, "http://test/chat/public/zarvoGroup", ""},
        {HttpMethod::Get, "http://test/chat/friends/u1", ""},
        {HttpMethod::Post, "http://test/chat/push",
         R"({"attributes":{"s_id":"u1","r_id":["u2"],"message":"hi","alertMessage":"inboxMessage","objectID":"","notification_type":"chat_message","details":{"t":"chat_message","chat_id":"u2"}}})"},
        {HttpMethod::Get, "http://test/chat/flagged/contest%207", ""},
        {HttpMethod::Post, "http://test/chat/flag",
         R"({"channel_name":"","report_uid":22,"report_uname":"","reported_by_uid":11,"reported_by_uname":"","message":"","full_message":"","report":false,"report_type":"","comments":""})"},
        {HttpMethod::Put, "http://test/notify/mosval/notification/update", R"({"notification_id":"n1","user_id":"u1"})"},
        {HttpMethod::Get, "http://test/notify/mosval_zarvo/notification/u1/page/0/limit/49", ""},
        {HttpMethod::Get, "http://test/notify/mosval/notification/u1/count", ""},
        {HttpMethod::Delete, "http://test/chat/private/u1/u2", ""},
        {HttpMethod::Get, "http://test/user/v2/users?t=&l=30&keyword=joe%20b", ""},
        {HttpMethod::Get, "http://test/user/v2/user/friends?p=2&l=20", ""},
        {HttpMethod::Get, "http://test/user/v2/user/followers?p=0&l=20&keyword=al", ""},
        {HttpMethod::Get, "http://test/user/v2/user/followings?p=1&l=20", ""},
        {HttpMethod::Get, "http://test/user/v2/user/blocked-list?t=&l=100&p=0", ""},
        {HttpMethod::Post, "http://test/user/v3/user/u%209/follow", ""},
        {HttpMethod::Put, "http://test/user/v2/user/u9/unFollow", ""},
        {HttpMethod::Post, "http://test/user/v2/user/u9/block", ""},
        {HttpMethod::Delete, "http://test/user/v2/user/u9/unblock", ""},
        {HttpMethod::Get, "http://test/user/v2/user/details?id=u9", ""},
        {HttpMethod::Get, "http://test/user/v4/dashboard/referral", ""},
    };
    const auto& requests = http->Requests();
    // An ASSERT, because a missing request would shift the rows and the loop could read past the
    // end.
    ASSERT_EQ(requests.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(requests[i].method, expected[i].method) << i;
        EXPECT_EQ(requests[i].url, expected[i].url) << i;
        EXPECT_EQ(Body(i), expected[i].body) << i;
    }
}

TEST_F(SocialEndpointsTest, WithoutADeviceTokenTheNotificationOperationsFailAtOnce) {
    // The fixture's user has a token; clearing it in place leaves the user signed in, so the
    // missing token is the one difference.
    dataHandler.userDataModel->device.device_token.clear();
    std::vector<std::string> answers;
    NotificationAPI(&api).UpdateNotificationDetails(true, "n1", "u1", [&](bool ok) { answers.push_back(ok ? "read" : "no-read"); });
    NotificationAPI(&api).GetAllUnreadNotifications("u1", 0, [&](bool ok, std::vector<Notification>) {
        answers.push_back(ok ? "list" : "no-list");
    });
    // Success and count are joined as digits, so "00" below means failed with a count of 0.
    NotificationAPI(&api).GetNotificationsCount("u1", [&](bool ok, int count) { answers.push_back(std::to_string(ok) + std::to_string(count)); });
    // Checked before Frames() to show that the callbacks run inside the calls themselves. The
    // check after it shows that no request was left waiting either.
    EXPECT_EQ(answers, (std::vector<std::string>{"no-read", "no-list", "00"}));
    Frames();
    EXPECT_TRUE(http->Requests().empty());
}

TEST_F(SocialEndpointsTest, RepliesAreJudgedAsEachOperationSays) {
    struct Case {
        const char* name;
        // Makes the call and appends one text per callback, with success as 1 or 0 followed by the
        // values received.
        std::function<void(std::vector<std::string>&)> call;
        const char* reply;
        const char* answer;
        // Whether the player must see an alert. Refusals with a status and message raise one;
        // replies that are empty or not JSON fail silently.
        bool alert;
        // Cases start from 0, so 0 here means that the reply left the clock alone.
        int clock;  // the server clock afterwards
    };
    // Answers are read piece by piece. "12" is success with 2 messages, and "17" success with a
    // count of 7. "1411700000005jo" is success, count 41, timestamp 1700000005 and the keyword jo,
    // while the refused form "0-0" shows that jo is not echoed on failure. "150x5" is success, 50
    // coins, description x and price 5; with an empty bonus list the same status 200 gives "0-0",
    // so description and price are dropped as well. History moves the clock even on a 500, but
    // flag and count leave it alone even on a 200.
    const Case cases[] = {
        {"history 200", [&](auto& out) { ChatAPI(&api).GetPrivateChatHistory("u1/u2", [&out](bool ok, std::optional<ChatChistory> h) { out.push_back(std::to_string(ok) + (h ? std::to_string(h->data.size()) : "-")); }); },
         R"({"status":200,"message":"","data":["a","b"],"timestamp":1700000001})", "12", false, 1700000001},
        {"history 500 moves the clock", [&](auto& out) { ChatAPI(&api).GetForumChatHistory("g", [&out](bool ok, std::optional<ChatChistory> h) { out.push_back(std::to_string(ok) + (h ? "h" : "-")); }); },
         R"({"status":500,"message":"down","timestamp":1700000002})", "0-", true, 1700000002},
        {"history not json", [&](auto& out) { ChatAPI(&api).GetForumChatHistory("g", [&out](bool ok, std::optional<ChatChistory> h) { out.push_back(std::to_string(ok) + (h ? "h" : "-")); }); },
         "<html>", "0-", false, 0},
        {"flag 200 leaves the clock", [&](auto& out) { ChatAPI(&api).FlagMessage(true, {}, [&out](bool ok) { out.push_back(std::to_string(ok)); }); },
         R"({"status":200,"message":"","timestamp":"1700000003"})", "1", false, 0},
        {"flag empty", [&](auto& out) { ChatAPI(&api).FlagMessage(true, {}, [&out](bool ok) { out.push_back(std::to_string(ok)); }); },
         "", "0", false, 0},
        {"count 200 leaves the clock", [&](auto& out) { NotificationAPI(&api).GetNotificationsCount("u1", [&out](bool ok, int n) { out.push_back(std::to_string(ok) + std::to_string(n)); }); },
         R"({"status":200,"message":"","timestamp":"1700000004","data":7})", "17", false, 0},
        {"count refused", [&](auto& out) { NotificationAPI(&api).GetNotificationsCount("u1", [&out](bool ok, int n) { out.push_back(std::to_string(ok) + std::to_string(n)); }); },
         R"({"status":403,"message":"no","timestamp":"1700000004"})", "00", true, 0},
        {"all users 200", [&](auto& out) { SocialAPI(&api).GetAllUsers(true, "", 30, "jo", [&out](bool ok, std::optional<UserCountResponseModel> d, std::string t, std::string k) { out.push_back(std::to_string(ok) + (d ? std::to_string(d->count) : "-") + t + k); }); },
         R"({"status":200,"message":"","timestamp":"1700000005","data":{"list":[{"user_id":"u3"}],"count":41}})", "1411700000005jo", false, 1700000005},
        {"all users refused", [&](auto& out) { SocialAPI(&api).GetAllUsers(true, "", 30, "jo", [&out](bool ok, std::optional<UserCountResponseModel> d, std::string t, std::string k) { out.push_back(std::to_string(ok) + (d ? "d" : "-") + t + k); }); },
         R"({"status":400,"message":"bad","timestamp":"1700000005"})", "0-0", true, 0},
        {"user for id with no data", [&](auto& out) { SocialAPI(&api).GetUserForId("u9", [&out](std::optional<UserDetailsResponseModel> u) { out.push_back(u ? u->user_id : "none"); }); },
         R"({"status":200,"message":"","timestamp":"1700000006","data":[]})", "none", false, 1700000006},
        {"user for id", [&](auto& out) { SocialAPI(&api).GetUserForId("u9", [&out](std::optional<UserDetailsResponseModel> u) { out.push_back(u ? u->user_id : "none"); }); },
         R"({"status":200,"message":"","timestamp":"1700000006","data":[{"user_id":"u9"}]})", "u9", false, 1700000006},
        {"follow without a connection", [&](auto& out) { SocialAPI(&api).FollowUser("u9", true, [&out](bool ok) { out.push_back(std::to_string(ok)); }); },
         "", "0", false, 0},
        {"referral with no bonus", [&](auto& out) { SocialAPI(&api).GetReferralSettings([&out](bool ok, std::optional<ReferralBonus> b, std::string d, double p) { out.push_back(std::to_string(ok) + (b ? "b" : "-") + d + std::to_string(static_cast<int>(p))); }); },
         R"({"status":200,"message":"","timestamp":"1","data":[{"desc":"x","price_from":5,"bonus":[]}]})", "0-0", false, 1},
        {"referral", [&](auto& out) { SocialAPI(&api).GetReferralSettings([&out](bool ok, std::optional<ReferralBonus> b, std::string d, double p) { out.push_back(std::to_string(ok) + (b ? std::to_string(b->ref_coins) : "-") + d + std::to_string(static_cast<int>(p))); }); },
         R"({"status":200,"message":"","timestamp":"1","data":[{"desc":"x","price_from":5,"bonus":[{"ref_coins":50}]}]})", "150x5", false, 1},
    };
    for (const Case& c : cases) {
        // The client is shared by the cases, so a stamp left by one would pass for the next one's
        // clock. Both fields are cleared, along with the alerts.
        api.currentTimestamp = 0;
        api.savedtime = 0;
        alerts.clear();
        AnswerAll(c.reply);
        std::vector<std::string> answers;
        c.call(answers);
        // The callbacks write into answers by reference, so they must run before this iteration
        // ends.
        Frames();
        // Compared with a list of one, so a callback that runs twice fails as surely as one that
        // never runs.
        EXPECT_EQ(answers, (std::vector<std::string>{c.answer})) << c.name;
        // Just the presence of an alert is compared, not its text.
        EXPECT_EQ(!alerts.empty(), c.alert) << c.name;
        EXPECT_EQ(api.GetCurrentTimeStamp(), c.clock) << c.name;
    }
}

TEST_F(SocialEndpointsTest, IgnoredRepliesNeverAlertNorLogOut) {
    // A 401 with a message is a refusal in full form, so an operation that judged its reply would
    // have something to show.
    AnswerAll(R"({"status":401,"message":"expired","timestamp":"1"})");
    UserDetailsResponseModel partner;
    partner.user_id = "u2";
    // Neither call is given a callback, so the alert list is where a judged reply would become
    // visible.
    HubAPI(&api).DeleteUserhistory("u2");
    ChatAPI(&api).SendpushTouser(true, PushNotificationModel("u1", partner, "hi"));
    Frames();
    // Confirms that both requests went out, without which the empty alert list would prove
    // nothing, and that the 401 led to no further request.
    EXPECT_EQ(http->Requests().size(), 2u);
    EXPECT_TRUE(alerts.empty());
}

}  // namespace
}  // namespace game::testing
