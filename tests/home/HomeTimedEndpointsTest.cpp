/*
 * Runs the daily-claim and XP calls of HomeAPI against canned JSON replies and checks three
 * things: the request sent, the values given to the callback, and the server time the API handler
 * keeps. A test sets its reply with AnswerAll and makes the call; where it checks the answer or
 * the clock it runs Frames() first, while the request can be read straight after the call.
 */
#include "home/HomeEndpointFixture.h"

#include "src/home/HomeReplies.h"
#include "src/home/HomeAPI.h"

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

namespace game::testing {
namespace {

struct HomeTimedEndpointsTest : HomeEndpointTest {
    // A local clock held at 50 lets no time pass between reply and check, so remaining times and
    // server time can be compared exactly.
    HomeTimedEndpointsTest() { api.SetLocalClock([] { return 50.0; }); }
};

TEST_F(HomeTimedEndpointsTest, TheDailyClaimReadsItsTimeStampAsTheServerClockDoes) {
    // 1000 - 400 leaves 600 seconds, so 0 h 10 m 0 s. 1700000000000 ms is 1700000000 s, which
    // 1700000600 again passes by 600. A stamp that is not a number fails the claim: no remaining
    // time, shown as -1, and 0 coins although the reply carries 250.
    const struct {
        const char* timestamp;
        const char* expiresAt;
        std::tuple<bool, int, int, int, int> answer;  // ok, h, m, s, coins
    } cases[] = {
        {"400", "1000", {true, 0, 10, 0, 250}},
        {"1700000000000", "1700000600", {true, 0, 10, 0, 250}},  // milliseconds
        {"abc", "1000", {false, -1, -1, -1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timestamp);
        AnswerAll(std::string(R"({"status":200,"message":"m","timestamp":")") + c.timestamp +
                  R"(","data":{"expires_at":)" + c.expiresAt + R"(,"coins":"250","rewards":100}})");
        // Stays empty until the callback runs, which tells a claim never answered from one
        // answered with a failure.
        std::optional<std::tuple<bool, int, int, int, int>> answer;
        HomeAPI(&api).UpdateDailyRewards(true, [&](bool ok, std::optional<RemainingHours> next, int coins, bool) {
            answer.emplace(ok, next ? next->h : -1, next ? next->m : -1, next ? next->s : -1, coins);
        });
        Frames();
        ASSERT_TRUE(answer);
        EXPECT_EQ(*answer, c.answer);
    }
}

TEST_F(HomeTimedEndpointsTest, TheDailyClaimSendsTheSignedOffsetAndTheDeviceToken) {
    // EST5 is POSIX notation for five hours west of UTC without daylight saving, so the expected
    // offset holds on any date. tzset makes the C library take up the changed variable.
    AnswerAll(R"({"status":200,"message":"m","timestamp":"1","data":{}})");
    ::setenv("TZ", "EST5", 1);
    ::tzset();
    // The call has to come while TZ is still set, because the body carries that zone's offset.
    HomeAPI(&api).UpdateDailyRewards(true, {});
    ::unsetenv("TZ");
    ::tzset();
    ASSERT_EQ(RequestCount(), 1u);
    const auto& request = http->Requests().front();
    EXPECT_EQ(request.url, "http://test/coins/v6/user/rewards");
    ASSERT_TRUE(request.body);
    EXPECT_EQ(std::string(request.body->begin(), request.body->end()),
              R"({"attributes":{"timeZone":"-05:00:00","d_id":""}})");
}

TEST_F(HomeTimedEndpointsTest, XPRepliesSetTheClockFromTheirWholeSecondStamp) {
    AnswerAll(R"({"status":200,"message":"m","timestamp":1700000000,"ts":1,"data":[]})");
    // Even with an empty callback the reply's stamp has to reach the clock.
    HomeAPI(&api).GetXPInfo({});
    Frames();
    EXPECT_EQ(api.GetCurrentTimeStamp(), 1700000000);

    AnswerAll(R"({"status":200,"message":"m","timestamp":0,"ts":1,"data":[{"a_name":"Trade","count":25}]})");
    std::vector<XPInfoModel> lines;
    HomeAPI(&api).GetXPInfo([&](bool ok, std::vector<XPInfoModel> l) {
        if (ok) lines = std::move(l);
    });
    Frames();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].a_name, "Trade");
    EXPECT_EQ(lines[0].count, 25);
    EXPECT_EQ(api.GetCurrentTimeStamp(), 1700000000);  // a stamp of 0 leaves it
    EXPECT_EQ(http->Requests().back().url, "http://test/xp");
}

}  // namespace
}  // namespace game::testing
