/*
 * Drives the VIP countdown through grants, frames, status answers and pauses, then reads back the
 * time left, the enabled flag and what listeners were told. The fixture sends the manager's
 * requests to a fake HTTP handler and bases the server clock on localNow, so both sources of time
 * are set by hand. World steps make the ticks, while a change to localNow shows up on resume.
 * Listener calls gather in ticks throughout a test. The last two tests check how the same numbers
 * become banner text.
 */
#include "core/DataHandlerFixture.h"

#include "src/store/vip/VIPBannerTimerView.h"
#include "src/store/vip/VIPManager.h"

#include "engine/device/AppLifecycle.h"

#include <string>
#include <tuple>
#include <vector>

namespace game::testing {
namespace {

constexpr double SERVER_NOW = 1700000000;

struct VIPManagerTest : DataHandlerTest {
    VIPManagerTest() {
        AppConfig config = TestConfig();
        config.remoteConfigURLForPurchaseWithCoin = "http://test/coins";
        AppConfig::SetInstance(config);
        // The lambda reads localNow at each call, so adding 1800 to it moves the server time on by
        // half an hour without running a frame.
        api.SetLocalClock([this] { return localNow; });
        api.SetCurrentTimestamp(static_cast<std::int32_t>(SERVER_NOW));
        vip.UseAPIHandler(&api);
        updates = vip.OnVIPUpdate.Subscribe(
            [this](int h, int m, int s, int d) { ticks.emplace_back(h, m, s, d); });
    }
    // The lifecycle instance outlives the fixture, so a pause left behind here would carry over
    // into the next test.
    ~VIPManagerTest() override { engine::AppLifecycle::Instance().SetPaused(false); }

    // One frame; the countdown's first run comes in it.
    void Frame() { world.Step(0.01f); }
    // Steps second by second instead of in one long step, so that each second can bring its own
    // tick.
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0f);
    }
    // Days come first here, whereas the entries in ticks put them last, so the two tuples can't be
    // compared directly.
    std::tuple<int, int, int, int> Left() const { return {vip.days, vip.hours, vip.minutes, vip.seconds}; }
    void AnswerStatus(const std::string& rows) {
        http->SetHandler([rows](const engine::HttpRequest&) {
            return engine::FakeReply::Text(R"({"status":200,"message":"m","timestamp":"1700000000","data":)" + rows + "}");
        });
    }

    double localNow = 0;
    VIPManager& vip = engine::GameObject::Create("Hub").AddComponent<VIPManager>();
    std::vector<std::tuple<int, int, int, int>> ticks;
    // Declared after ticks, so it is destroyed before the vector its lambda writes to.
    engine::Subscription updates;
};

TEST_F(VIPManagerTest, AGrantAddsPartByPartAndTheCountdownRunsTheHoursDownFirst) {
    vip.StartVIPTime(23, 10, 0, 0, false);
    vip.StartVIPTime(1, 0, 0, 1, true);  // 25 hours, as EnableVIP splits them
    // The grants are summed field by field with no carry: 23 + 1 gives 24 hours beside the 1 day,
    // not 2 days and 0 hours.
    EXPECT_EQ(Left(), std::make_tuple(1, 24, 10, 0));
    EXPECT_TRUE(vip.isUserVIPEnabled);
    Frame();  // the first tick comes at once
    EXPECT_EQ(Left(), std::make_tuple(1, 24, 9, 59));
    Seconds(2);
    EXPECT_EQ(Left(), std::make_tuple(1, 24, 9, 57));
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.back(), std::make_tuple(24, 9, 57, 1));  // hours, minutes, seconds, days
}

TEST_F(VIPManagerTest, TheLastTickStopsVIPAndTellsListenersWithSecondsBelowZero) {
    int stopped = 0;
    vip.buttonVIPUpdate = [&] { ++stopped; };
    vip.StartVIPTime(0, 0, 2, 0, false);
    Frame();
    // Frame() has already taken 2 seconds down to 1, so this tick reaches 0 with VIP still on. The
    // one after it goes to -1, and that is what ends it.
    Seconds(1);
    EXPECT_TRUE(vip.isUserVIPEnabled);
    Seconds(1);
    EXPECT_FALSE(vip.isUserVIPEnabled);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(ticks.back(), std::make_tuple(0, 0, -1, 0));
    const std::size_t count = ticks.size();
    Seconds(3);
    EXPECT_EQ(ticks.size(), count);  // the repeat has ended
}

TEST_F(VIPManagerTest, AStatusCheckReplacesTheTimeLeftWithTheServers) {
    vip.StartVIPTime(5, 0, 0, 3, false);
    AnswerStatus(R"([{"expires_at":1700090061}])");  // 1 d 1 h 1 min 1 s ahead
    vip.CheckUserVIP();
    Frame();
    EXPECT_EQ(http->Requests().back().url, "http://test/coins/user_role");
    EXPECT_EQ(Left(), std::make_tuple(1, 1, 1, 0));  // after the first tick
    EXPECT_TRUE(vip.isUserVIPEnabled);
}

TEST_F(VIPManagerTest, AnEmptyOrPassedStatusLeavesVIPOffAndAGrantStillStartsIt) {
    // No row at all and a row that ran out one second before SERVER_NOW must both wipe the hour
    // just granted.
    for (const char* rows : {"[]", R"([{"expires_at":1699999999}])"}) {
        SCOPED_TRACE(rows);
        vip.StartVIPTime(1, 0, 0, 0, false);
        AnswerStatus(rows);
        vip.CheckUserVIP();
        Frame();
        EXPECT_EQ(Left(), std::make_tuple(0, 0, 0, 0));
        EXPECT_FALSE(vip.isUserVIPEnabled);
    }
    vip.StartVIPTime(2, 0, 0, 0, false);
    EXPECT_TRUE(vip.isUserVIPEnabled);
    EXPECT_EQ(Left(), std::make_tuple(0, 2, 0, 0));
}

TEST_F(VIPManagerTest, AFailedStatusCheckChangesNothing) {
    vip.StartVIPTime(3, 0, 0, 0, false);
    http->SetHandler([](const engine::HttpRequest&) {
        return engine::FakeReply::Text(R"({"status":500,"message":"down","timestamp":"1"})");
    });
    vip.CheckUserVIP();
    Frame();
    // The countdown goes on through the failure: 3 hours less the one tick from Frame().
    EXPECT_EQ(Left(), std::make_tuple(0, 2, 59, 59));
    EXPECT_TRUE(vip.isUserVIPEnabled);
}

TEST_F(VIPManagerTest, OnResumeTheTimeLeftComesFromTheServerClock) {
    vip.StartVIPTime(1, 0, 0, 0, false);
    engine::AppLifecycle::Instance().SetPaused(true);
    localNow += 1800;  // half an hour in the background, no ticks
    engine::AppLifecycle::Instance().SetPaused(false);
    // An hour less 1800 seconds leaves 30 minutes. No frame runs in between, so the new value must
    // be set inside SetPaused(false) itself.
    EXPECT_EQ(Left(), std::make_tuple(0, 0, 30, 0));
    EXPECT_TRUE(vip.isUserVIPEnabled);

    engine::AppLifecycle::Instance().SetPaused(true);
    localNow += 3600;
    engine::AppLifecycle::Instance().SetPaused(false);
    EXPECT_FALSE(vip.isUserVIPEnabled);
    EXPECT_EQ(Left(), std::make_tuple(0, 0, 0, 0));
}

TEST_F(VIPManagerTest, TheBannerShowsTheTimeLeftWhenShownAndOnEveryTickWhileShown) {
    vip.StartVIPTime(0, 59, 59, 0, false);
    engine::GameObject& banner = engine::GameObject::Create("VipItem");
    // The banner stays inactive until its text is attached, so the first activation already has
    // somewhere to write the time left.
    banner.SetActive(false);
    auto& view = banner.AddComponent<VIPBannerTimerView>();
    view.timerText = engine::Ref<engine::Text>(&banner.AddComponent<engine::Text>());
    banner.SetActive(true);
    EXPECT_EQ(view.timerText->text(), "00:59:59");
    Frame();
    EXPECT_EQ(view.timerText->text(), "00:59:58");
    banner.SetActive(false);
    Seconds(2);
    EXPECT_EQ(view.timerText->text(), "00:59:58");  // hidden: no longer told
    vip.StartVIPTime(0, 0, 0, 730, false);
    banner.SetActive(true);
    EXPECT_EQ(view.timerText->text(), "2 Y");
}

// Days hide the clock, so 5 hours beside 729 days are dropped. Years start at 730 days and count
// 365 each, as 1095 gives 3. With no days, hours may pass 23 and print as they are.
TEST(VIPBannerTimerText, ShowsYearsDaysOrTheClock) {
    const struct {
        int h, m, s, d;
        const char* text;
    } cases[] = {
        {0, 0, 0, 1, "1 D"}, {5, 0, 0, 729, "729 D"}, {0, 0, 0, 730, "2 Y"}, {0, 0, 0, 1095, "3 Y"},
        {0, 59, 59, 0, "00:59:59"}, {24, 10, 0, 0, "24:10:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(VIPBannerTimerText(c.h, c.m, c.s, c.d), c.text) << c.text;
}

}  // namespace
}  // namespace game::testing
