/*
 * Runs the mini-game calls of KickTacToeAPI against a fake http layer and checks both directions:
 * the verb, URL and body that go out, and what the callbacks get from the replies. A test sets the
 * canned answer first, makes the call, then steps Frames() so that the reply is delivered before
 * anything is compared. The fixture's api is shared by the calls and holds the clock that the
 * replies' timestamps move, so a later call in a test sees the time left by an earlier one.
 */
#include "src/minigames/kicktactoe/KickTacToeAPI.h"

#include "common/FakeApiFixture.h"
#include "common/TestSecrets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

struct KickTacToeEndpointsTest : testing_support::FakeApiTest {
    // Members are initialised before this body runs, so kick already exists when the config is
    // installed and its constructor cannot have seen this address.
    KickTacToeEndpointsTest() {
        AppConfig config;
        config.remoteConfigURLForAchievements = "https://ach.test/achievements";
        testing_support::SetTestSecrets(config);
        AppConfig::SetInstance(config);
    }
    UpdateKickTacToeBody Kick(bool goal) const {
        UpdateKickTacToeBody body;
        // The space in the id is deliberate test input: it must stay as it is in a JSON body but
        // be escaped in a path.
        body.attributes = {"g 1", goal};
        return body;
    }
    KickTacToeAPI kick{&api};
};

TEST_F(KickTacToeEndpointsTest, EachOperationSendsItsVerbUrlAndBody) {
    AnswerAll(R"({"status":200,"message":"OK","timestamp":"1700000000","data":{}})");
    int answered = 0;
    // Takes any arguments, so one counter fits callbacks with different signatures, with or
    // without a data value.
    auto count = [&answered](auto&&...) { ++answered; };
    kick.GetAllActiveMiniGames(count);
    kick.GetKickTacToeUserStatus(count);
    kick.BuyEntryForKickTacToe(true, "g 1", count);
    kick.UpdateGameKicks(true, Kick(true), count);
    kick.UpdateGameKicks(false, Kick(false), count);
    kick.ClaimKickTacToeRewards(true, "g/1", count);
    Frames();
    EXPECT_EQ(answered, 6);
    struct Sent {
        std::string verb, url, body;
    };
    // Listed in the order of the calls. An id in a path is escaped to stay one segment: "g 1"
    // becomes g%201 and "g/1" becomes g%2F1, where a bare slash would split it in two. Both values
    // of the first UpdateGameKicks argument lead to the same verb and URL.
    const std::vector<Sent> expected = {
        {"GET", "https://ach.test/achievements/mobile/api/mini-game", ""},
        {"GET", "https://ach.test/achievements/mobile/api/user-kick-tac-toe", ""},
        {"PUT", "https://ach.test/achievements/mobile/api/user-kick-tac-toe/g%201/pay", ""},
        {"POST", "https://ach.test/achievements/mobile/api/user-kick-tac-toe/kicks", R"({"attributes":{"u_game_id":"g 1","is_goal":true}})"},
        {"POST", "https://ach.test/achievements/mobile/api/user-kick-tac-toe/kicks", R"({"attributes":{"u_game_id":"g 1","is_goal":false}})"},
        {"PUT", "https://ach.test/achievements/mobile/api/user-kick-tac-toe/g%2F1/claim", ""},
    };
    // Must stop the test on a mismatch, because the loop indexes the requests by the expected
    // count.
    ASSERT_EQ(http->Requests().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& request = http->Requests()[i];
        EXPECT_EQ(std::string(engine::MethodName(request.method)), expected[i].verb);
        EXPECT_EQ(request.url, expected[i].url);
        EXPECT_EQ(Body(request), expected[i].body) << request.url;
        // Asks only that some header is sent, not which one.
        EXPECT_EQ(request.headers.empty(), false) << request.url;
    }
}

TEST_F(KickTacToeEndpointsTest, AGameIdThatIsNoPathSegmentSendsNothing) {
    // Escaping cannot rescue these ids: an empty one leaves no segment, and dots need no escaping,
    // so "." and ".." would be resolved as steps within the path and change the endpoint.
    for (const std::string id : {"", ".", ".."}) {
        std::vector<bool> timeouts;
        kick.BuyEntryForKickTacToe(true, id, [&](bool ok, bool isTimeout) {
            EXPECT_FALSE(ok);
            timeouts.push_back(isTimeout);
        });
        kick.ClaimKickTacToeRewards(true, id, [&](bool ok, MysteryBoxClaimData, bool isTimeout) {
            EXPECT_FALSE(ok);
            timeouts.push_back(isTimeout);
        });
        Frames();
        // Two entries mean that each callback ran once, even though no request was made; both
        // report failure with the timeout flag set.
        EXPECT_EQ(timeouts, (std::vector<bool>{true, true})) << id;
    }
    EXPECT_TRUE(http->Requests().empty());
}

TEST_F(KickTacToeEndpointsTest, TheStatusAndAKickRewardAreRead) {
    http->SetHandler([](const engine::HttpRequest& request) {
        // The kick URL is told apart by its ending; other requests get the status. Both replies
        // carry a small ts beside the timestamp, so the clock checks below show which of the two
        // is used.
        if (request.url.ends_with("/kicks"))
            return engine::FakeReply::Text(
                R"({"status":200,"timestamp":"1700000300","ts":1,"data":{"type":"packs","count":2,"streak_no":3,"kick_num":4}})");
        return engine::FakeReply::Text(R"({"status":200,"timestamp":"1700000200","ts":9,"data":{"_id":"g1","entry_fee":100,
            "is_free_game":true,"next_free_game":1700003600000,"kicks":[{"kick_num":1,"is_goal":true},{"kick_num":2,"is_goal":false}],
            "rewards":[{"type":"coins","count":5}],"paid":true,"c_goals_count":0,"extra":1}})");
    });
    KickTacToeData status;
    kick.GetKickTacToeUserStatus([&](bool ok, KickTacToeData data, bool) {
        EXPECT_TRUE(ok);
        status = data;
    });
    Frames();
    EXPECT_EQ(status._id, "g1");
    EXPECT_EQ(status.entry_fee, 100);
    // In milliseconds and too large for 32 bits, so the field has to be read as a 64-bit number.
    EXPECT_EQ(status.next_free_game, 1700003600000);
    ASSERT_EQ(status.kicks.size(), 2u);
    EXPECT_FALSE(status.kicks[1].is_goal);
    ASSERT_EQ(status.rewards.size(), 1u);
    EXPECT_EQ(status.rewards[0].count, 5);
    // The clock follows the timestamp string, in seconds, and not the ts of 9.
    EXPECT_EQ(api.GetCurrentTimeStamp(), 1700000200);
    UpdateKickData reward;
    kick.UpdateGameKicks(true, Kick(true), [&](bool ok, UpdateKickData data, bool) {
        EXPECT_TRUE(ok);
        reward = data;
    });
    Frames();
    EXPECT_EQ(reward.type, "packs");
    EXPECT_EQ(reward.count, 2);
    EXPECT_EQ(api.GetCurrentTimeStamp(), 1700000300);
}

TEST_F(KickTacToeEndpointsTest, AnEmptyTimestampLeavesTheClock) {
    AnswerAll(R"({"status":200,"timestamp":"1700000100","data":{}})");
    // A null callback is allowed here; the call still sets the clock to 1700000100, the value the
    // second reply must leave alone.
    kick.GetKickTacToeUserStatus(nullptr);
    Frames();
    // The timestamp is empty while ts holds a large number, which must not be used as a
    // substitute. The reply still counts as a success.
    AnswerAll(R"({"status":200,"timestamp":"","ts":1800000000000,"data":{}})");
    bool ok = false;
    kick.GetKickTacToeUserStatus([&](bool success, KickTacToeData, bool) { ok = success; });
    Frames();
    EXPECT_TRUE(ok);
    EXPECT_EQ(api.GetCurrentTimeStamp(), 1700000100);
}

TEST_F(KickTacToeEndpointsTest, AFailedClaimReportsNoReward) {
    struct Case {
        std::string text;
        int status;
        bool isTimeout;
        bool alert;
    };
    // The timeout flag marks replies that cannot be read: empty text, text that is not JSON, or a
    // pack that is not a list. A reply with an error status is readable, so it clears the flag and
    // raises an alert. The 500 case also carries a pack, to show that it does not reach the
    // callback.
    const std::vector<Case> cases = {
        {"", 200, true, false},
        {"not json", 200, true, false},
        {R"({"status":500,"message":"Try later","data":{"pack":[{"cards":[]}]}})", 500, false, true},
        {R"({"status":401,"message":"Log in again"})", 401, false, true},
        {R"({"status":200,"data":{"pack":"many"}})", 200, true, false},
    };
    for (const Case& c : cases) {
        // Alerts pile up in the fixture, so they are cleared to let each case see only its own.
        alerts.clear();
        AnswerAll(c.text, c.status);
        int calls = 0;
        kick.ClaimKickTacToeRewards(true, "g1", [&](bool ok, MysteryBoxClaimData data, bool isTimeout) {
            ++calls;
            EXPECT_FALSE(ok) << c.text;
            EXPECT_TRUE(data.pack.empty()) << c.text;
            EXPECT_EQ(isTimeout, c.isTimeout) << c.text;
        });
        Frames();
        EXPECT_EQ(calls, 1) << c.text;
        EXPECT_EQ(!alerts.empty(), c.alert) << c.text;
        // With a start position of 0, rfind can match only at the very beginning, so this tests
        // the prefix.
        if (c.alert) EXPECT_EQ(alerts.front().rfind("Warning: ", 0), 0u) << alerts.front();
    }
}

}  // namespace
}  // namespace game::testing
