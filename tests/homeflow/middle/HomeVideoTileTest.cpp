/*
 * Drives the home screen's video tile against canned HTTP replies: a claim with coins earned, a
 * claim with none, and the look the tile takes when advert events arrive. Each test starts at home
 * before it touches the tile, because Video() reaches the handler through the home's section. The
 * balances in the user record decide which way a claim or a closed offer wall goes, and the tests
 * read the outcome from request counts, the user's coins, the alert or the tile's own objects.
 */
#include "home/HomeMiddleSectionFixture.h"
#include "common/FakeOffers.h"

#include "src/core/navigation/AlertView.h"
#include "src/home/middle/HomeWatchVideoHandler.h"

#include <string>

namespace game::testing {
namespace {

constexpr char VIDEO_CLAIM_URL[] = "http://test/video";
constexpr char RECORD_URL[] = "http://test/user/v4/user";

// The two balances sit at different depths: video_ad_coins beside score, offer_wall_coins inside
// it. Coins stay at 300, so a later total of 320 has to come from the claim's reply.
std::string UserWith(int videoCoins, int offerWallCoins) {
    return R"({"user_id":"u9","nick_name":"ace","on_boarding_v2":1,"source":"Email","video_ad_coins":)" +
           std::to_string(videoCoins) + R"(,"score":{"level":5,"cards":42,"coins":300,"offer_wall_coins":)" +
           std::to_string(offerWallCoins) + "}}";
}

class HomeVideoTileTest : public HomeMiddleSectionTest {
protected:
    HomeVideoTileTest() {
        AppConfig config = *AppConfig::Instance();
        config.remoteConfigURLForVideoAdClaim = VIDEO_CLAIM_URL;
        AppConfig::SetInstance(config);
    }
    HomeWatchVideoHandler& Video() { return *Section()->watchVideo; }
};

TEST_F(HomeVideoTileTest, TheClaimAddsBothBalancesAfterTheWait) {
    StartAtHome(Status(100));
    // 30 and -10 leave 20 to claim, so a negative offer wall balance lowers the sum without
    // stopping the claim.
    Reply(engine::HttpMethod::Get, RECORD_URL, Envelope(UserWith(30, -10)));
    Reply(engine::HttpMethod::Get, VIDEO_CLAIM_URL, Envelope(R"({"level_updated":false,"score":{"coins":320,"cards":42}})"));
    Video().ClaimOfferWallCoins();
    harness.StepSeconds(3);
    EXPECT_EQ(Count(engine::HttpMethod::Get, VIDEO_CLAIM_URL), 0);  // the wait of 4 s first
    // 3 s and then 2 more make 5, so the two counts stand on either side of the wait.
    harness.StepSeconds(2);
    EXPECT_EQ(Count(engine::HttpMethod::Get, VIDEO_CLAIM_URL), 1);
    EXPECT_EQ(UserCoins(), 320);  // the reply's counters replace the record's
    EXPECT_FALSE(Video().canClaim);
}

TEST_F(HomeVideoTileTest, WithNothingEarnedTheClaimSaysSoAndSendsNothing) {
    StartAtHome(Status(100));
    Reply(engine::HttpMethod::Get, RECORD_URL, Envelope(UserWith(0, 0)));
    Video().ClaimOfferWallCoins();
    harness.StepSeconds(5);
    EXPECT_EQ(Count(engine::HttpMethod::Get, VIDEO_CLAIM_URL), 0);
    ASSERT_NE(alerts().CurrentAlertView(), nullptr);
    EXPECT_EQ(alerts().CurrentAlertView()->model()->title, "Message");
    EXPECT_EQ(alerts().CurrentAlertView()->model()->description, HomeWatchVideoHandler::NO_REWARDS_TEXT);
    EXPECT_FALSE(Video().claimObject->gameObject().activeSelf());
}

TEST_F(HomeVideoTileTest, TheAdvertsEventsSwitchTheTilesLook) {
    FakeRewardedAds ads;
    const auto watched = [&ads] { ads.VideoWatched.Raise(""); };
    const auto closed = [&ads] { ads.OfferWallRequested.Raise(RewardedAds::OFFER_WALL_PLACEMENT); };
    StartAtHome(Status(100));
    watched();
    EXPECT_TRUE(Video().claimObject->gameObject().activeSelf());
    // Closing the offer wall with both balances at 0 shows the offer-wall look, video or not.
    closed();
    EXPECT_FALSE(Video().claimObject->gameObject().activeSelf());
    EXPECT_EQ(Video().watchVideoText->text(), "<size=68>OFFER\nWALL</size>");
    // Changed straight in the shared record: the same event that gave the offer-wall look at 0 now
    // finds 20 and gives the claim look.
    hub->Data()->userDataModel->video_ad_coins = 20;
    closed();
    EXPECT_TRUE(Video().claimObject->gameObject().activeSelf());
    EXPECT_EQ(Video().watchVideoText->text(), "<size=60>\n\nFREE COINS</size>");
    EXPECT_TRUE(Section()->CanClaimRewards);
}

}  // namespace
}  // namespace game::testing
