/*
 * Checks the middle section of the home screen, mainly the daily coins tile: the countdown, the
 * claim, the VIP multiplier, the reload after a lost reply, and the two tabs. Status builds the
 * server's answer from the seconds left, and StartAtHome opens the screen with it. The same URL
 * serves the status as GET and the claim as POST, so requests are told apart by method. Tests that
 * tap the claim open the rewards tab first and wait a second. The hub holds the status that the
 * tile shows, and several tests compare the two.
 */
#include "home/HomeMiddleSectionFixture.h"
#include "common/FakeOffers.h"

#include "src/core/hub/GameManager.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// One daily-coins status and what the tile shows of it at once and a few seconds later.
struct TileCase {
    // Becomes part of the test's name, so it may hold only letters and digits and must be unique
    // in its suite.
    const char* name;
    std::int64_t left;  // seconds from the server's now to the next claim
    double later;       // seconds waited before the second look
    const char* timerAtOnce;
    const char* timerLater;
    const char* coinsTextLater;
    bool claimableLater;
};

class DailyTileTest : public HomeMiddleSectionTest, public ::testing::WithParamInterface<TileCase> {};

TEST_P(DailyTileTest, ShowsTheTimeLeftOrTheCoins) {
    const TileCase& c = GetParam();
    StartAtHome(Status(c.left));
    RewardData* tile = Tile();
    // An empty string means that the first look is skipped for this case.
    if (c.timerAtOnce[0] != '\0') EXPECT_EQ(tile->timerText->text(), c.timerAtOnce);
    harness.StepSeconds(c.later);
    EXPECT_EQ(tile->timerText->text(), c.timerLater);
    EXPECT_EQ(tile->freeCoinsText->text(), c.coinsTextLater);
    EXPECT_EQ(tile->claimObject->gameObject().activeSelf(), c.claimableLater);
    // The timer panel and the claim button exclude each other, so the player sees either the wait
    // or the coins.
    EXPECT_EQ(tile->timerPanel->activeSelf(), !c.claimableLater);
    EXPECT_EQ(Section()->CanClaimRewards, c.claimableLater);
    // The hub's own countdown ends where the tile's does, and stays there.
    ASSERT_TRUE(hub->DailyReward());
    EXPECT_EQ(hub->DailyReward()->isClaimOn, c.claimableLater);
}

// 90061 is 25 x 3600 + 61, so the hours run past 24 instead of turning into a day, and two seconds
// later the minute has rolled over to 25:00:59. The second case waits longer than its two seconds
// to show that the count stops at zero.
INSTANTIATE_TEST_SUITE_P(
    Times, DailyTileTest,
    ::testing::Values(TileCase{"HoursAreNotFolded", 90061, 2, "25:01:01", "25:00:59", "DAILY FREE<size=80>\nCOINS</size>", false},
                      TileCase{"TheWaitEnds", 2, 4, "00:00:02", "00:00:00", "<size=80>250</size>\nCOINS", true},
                      TileCase{"ATimeThatPassedIsClaimable", -30, 3, "", "00:00:00", "<size=80>250</size>\nCOINS", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeMiddleSectionTest, APassedTimeLeavesTheHubsCountdownAtZero) {
    // Split as it stands, this would give negative hours, minutes and seconds, so each part is
    // checked for zero.
    StartAtHome(Status(-3725));  // 1 h 2 min 5 s ago
    harness.StepSeconds(3);
    ASSERT_TRUE(hub->DailyReward());
    EXPECT_TRUE(hub->DailyReward()->isClaimOn);
    EXPECT_EQ(hub->DailyReward()->remainingTime.h, 0);
    EXPECT_EQ(hub->DailyReward()->remainingTime.m, 0);
    EXPECT_EQ(hub->DailyReward()->remainingTime.s, 0);
}

TEST_F(HomeMiddleSectionTest, TheClaimSendsTheSignedOffsetAndMovesTheCoins) {
    StartAtHome(Status(0));
    // The zone set below is five hours west of UTC without daylight saving, which gives the
    // -05:00:00 in the body. tzset makes the C library read the variable again.
    Reply(engine::HttpMethod::Post, STATUS_URL, Status(86400));
    ::setenv("TZ", "EST5", 1);
    ::tzset();
    TapOn(Section()->rewardTrans->gameObject());
    harness.StepSeconds(1);
    // The offset has to be taken while the tap is handled, because the zone is removed right after
    // it to keep it out of later tests.
    TapOn(Tile()->claimObject->gameObject());
    ::unsetenv("TZ");
    ::tzset();
    harness.StepSeconds(4);
    ASSERT_EQ(Count(engine::HttpMethod::Post, STATUS_URL), 1);
    for (const auto& request : http->Requests()) {
        if (request.method != engine::HttpMethod::Post || request.url != STATUS_URL) continue;
        ASSERT_TRUE(request.body);
        // Compared as a whole string, so the order of the fields and the form of the offset are
        // fixed as well.
        EXPECT_EQ(std::string(request.body->begin(), request.body->end()),
                  R"({"attributes":{"timeZone":"-05:00:00","d_id":""}})");
    }
    // The stored coins and the number on the top bar are checked separately, as one could change
    // without the other.
    EXPECT_EQ(UserCoins(), 550);
    EXPECT_EQ(CoinsOnTopBar(), "550");
    EXPECT_EQ(Tile()->timerText->text(), "23:59:57");  // three ticks after the reply
    EXPECT_FALSE(Tile()->claimObject->gameObject().activeSelf());
}

TEST_F(HomeMiddleSectionTest, TheVIPBadgeShowsOnlyAMultiplierAboveOne) {
    StartAtHome(Status(100, "375", 1.5f));
    EXPECT_FALSE(Tile()->multiplier->activeSelf());  // not VIP
    // Replaces the VIP answer for the rest of the test. The tile is given the same status again so
    // that it reads the new answer.
    FakeVip vip;
    vip.isVip = [] { return true; };
    Tile()->SetView(*hub->DailyReward());
    EXPECT_TRUE(Tile()->multiplier->activeSelf());
    EXPECT_EQ(Tile()->vipMultiplierText->text(), "1.5x");
    DailyRewardsStatus single = *hub->DailyReward();
    // The user is still VIP here, so the hidden badge is due to the multiplier of 1 alone.
    single.reward_multiplier = 1;
    hub->SetDailyReward(single);
    Tile()->SetView(*hub->DailyReward());
    EXPECT_FALSE(Tile()->multiplier->activeSelf());
}

// After a claim whose reply never came, RELOAD asks for the status and claims again only while
// it is still claimable: a claim that went through is not made twice.
struct ReloadCase {
    const char* name;
    std::int64_t leftAfterLostClaim;
    // Counts the lost claim too: 1 means that no second claim was sent, 2 that it was repeated.
    int posts;
};

class ClaimReloadTest : public HomeMiddleSectionTest, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(ClaimReloadTest, AsksTheStatusBeforeClaimingAgain) {
    StartAtHome(Status(0));
    engine::FakeReply lost;
    // The request is recorded but its reply never arrives, so the client can't tell whether the
    // claim was made.
    lost.connectionFailure = true;
    http->Script(engine::HttpMethod::Post, STATUS_URL, lost);
    TapOn(Section()->rewardTrans->gameObject());
    harness.StepSeconds(1);
    TapOn(Tile()->claimObject->gameObject());
    harness.StepSeconds(1);
    ASSERT_EQ(Count(engine::HttpMethod::Post, STATUS_URL), 1);
    // The start has read the status as well, so the check below looks for exactly one read more
    // than this.
    const int statusReads = Count(engine::HttpMethod::Get, STATUS_URL);
    Reply(engine::HttpMethod::Get, STATUS_URL, Status(GetParam().leftAfterLostClaim));
    // Scripted in both cases, so a second claim that should not happen would succeed and show up
    // in the count.
    Reply(engine::HttpMethod::Post, STATUS_URL, Status(86400));
    ASSERT_TRUE(harness.Tap("RELOAD"));
    harness.StepSeconds(2);
    EXPECT_EQ(Count(engine::HttpMethod::Get, STATUS_URL), statusReads + 1);
    EXPECT_EQ(Count(engine::HttpMethod::Post, STATUS_URL), GetParam().posts);
    // Holds in both cases for different reasons: either the status already reports 86390 seconds,
    // or the repeated claim returns 86400.
    EXPECT_FALSE(Tile()->claimObject->gameObject().activeSelf());
}

// 86390 is a full day less ten seconds, the wait left by a claim that did reach the server. Zero
// means the coins are still there to claim.
INSTANTIATE_TEST_SUITE_P(Reload, ClaimReloadTest,
                         ::testing::Values(ReloadCase{"TheLostClaimWentThrough", 86390, 1},
                                           ReloadCase{"TheLostClaimNeverArrived", 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeMiddleSectionTest, TheTabsSwitchOnceAndCountEachRewardsTap) {
    StartAtHome(Status(100));
    HomeMiddleSectionView* section = Section();
    TapOn(section->activityTrans->gameObject());  // Activities shows already: nothing
    EXPECT_EQ(ActivityCount("HomeActivties"), 0);
    TapOn(section->rewardTrans->gameObject());
    harness.StepSeconds(1);
    // A second tap on the open rewards tab is counted again, unlike the tap on the open activities
    // tab above.
    TapOn(section->rewardTrans->gameObject());
    harness.StepSeconds(1);
    EXPECT_EQ(ActivityCount("HomeRewards"), 2);
    EXPECT_TRUE(section->rewardsPanel->activeSelf());
    EXPECT_FALSE(section->activityPanel->activeSelf());
    // The tiles have settled where the section keeps them.
    EXPECT_EQ(section->dailycoinsTrans->anchoredPosition().x, -320);
    EXPECT_EQ(section->watchVideoTrans->anchoredPosition().x, 0);
    EXPECT_EQ(section->freePackTrans->anchoredPosition().x, 320);
    EXPECT_EQ(section->streakRewardTrans->anchoredPosition().x, 0);
    // The marker of the selected tab is mirrored through the sign of its x scale: 1 for rewards,
    // -1 for activities.
    EXPECT_EQ(section->tabSelectedTrans->localScale().x, 1);
    TapOn(section->activityTrans->gameObject());
    EXPECT_EQ(ActivityCount("HomeActivties"), 1);
    EXPECT_TRUE(section->activityPanel->activeSelf());
    EXPECT_FALSE(section->dailycoinsTrans->gameObject().activeSelf());
    // Read with no frame stepped after the tap, so leaving the tab must put the streak tile at
    // 1500 at once, not slide it there.
    EXPECT_EQ(section->streakRewardTrans->anchoredPosition().x, 1500);
    EXPECT_EQ(section->tabSelectedTrans->localScale().x, -1);
}

}  // namespace
}  // namespace game::testing
