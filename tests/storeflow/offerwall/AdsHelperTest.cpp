#include "core/hub/HubFixture.h"
#include "src/base/FeatureRegistry.h"

#include "src/core/navigation/ShowingAlert.h"
#include "src/store/offerwall/AdsHelper.h"

#include "engine/services/OfferWallService.h"
#include "engine/services/RewardedVideoService.h"
#include "engine/services/StandInOfferWall.h"
#include "engine/services/StandInRewardedVideo.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

using Strings = std::vector<std::string>;

// The advert bridge on the hub's object, over the two services' stand-ins, with a signed-in user.
class AdsHelperTest : public HubTest {
protected:
    AdsHelperTest() {
        AppConfig config = *AppConfig::Instance();
        config.videoAdsAppId = "app0123456789abcdefgh";
        config.videoAdsZoneIds = "vz0000000000000000a1,vz0000000000000000b2";
        AppConfig::SetInstance(config);
        auto offerWall = std::make_unique<engine::StandInOfferWall>();
        // The raw pointer is taken before the move hands ownership to the service, so wall and
        // video are good only until the destructor replaces the current services.
        wall = offerWall.get();
        engine::OfferWallService::SetCurrent(std::move(offerWall));
        auto rewarded = std::make_unique<engine::StandInRewardedVideo>();
        video = rewarded.get();
        engine::RewardedVideoService::SetCurrent(std::move(rewarded));
        Initialize();
        hub->Data()->userDataModel.emplace();
        // The user id is set after Initialize and still reaches both services, so it must be read
        // later than start-up.
        hub->Data()->userDataModel->user_id = "u7";
        ads = AdsHelper::Instance();
        watched = ads->VideoWatched.Subscribe([this](const std::string& p) { watchedFrom.push_back(p); });
        closed = ads->OfferWallRequested.Subscribe([this](const std::string& p) { closedWalls.push_back(p); });
    }
    ~AdsHelperTest() override {
        watched.Release();
        closed.Release();
        engine::OfferWallService::SetCurrent(nullptr);
        engine::RewardedVideoService::SetCurrent(nullptr);
    }
    // The frames after the tap let the button's effects happen before the caller looks at them.
    void TapAlertButton(const std::string& label) {
        ASSERT_TRUE(harness.Tap(label)) << harness.Dump();
        Frames();
    }

    engine::StandInOfferWall* wall = nullptr;
    engine::StandInRewardedVideo* video = nullptr;
    AdsHelper* ads = nullptr;
    Strings watchedFrom, closedWalls;
    engine::Subscription watched, closed;
};

TEST_F(AdsHelperTest, ConfiguringTwiceMakesThePlacementsAndTheVideoSetUpOnce) {
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(Offered<RewardedAds>(), ads);
    EXPECT_EQ(wall->Connects(), 1);
    // The second round must add nothing: two placements, two wall requests and one video
    // configuration remain.
    for (int i = 0; i < 2; ++i) {
        ads->ConfigureOfferWall();
        ads->ConfigureVideoAds();
    }
    // No video is requested until the service reports that its configuration is complete.
    video->CompleteConfiguration();
    EXPECT_EQ(wall->Placements(), (Strings{"store_video_unit", "Store"}));
    EXPECT_EQ(wall->Requests(), (Strings{"store_video_unit", "Store"}));
    EXPECT_EQ(wall->UserId(), "u7");
    ASSERT_EQ(video->Configurations().size(), 1u);
    const engine::RewardedVideoOptions& options = video->Configurations()[0];
    EXPECT_EQ(options.appId, "app0123456789abcdefgh");
    EXPECT_EQ(options.userId, "u7");
    EXPECT_TRUE(options.portrait);
    EXPECT_EQ(options.zoneIds, (Strings{"vz0000000000000000a1", "vz0000000000000000b2"}));
    ASSERT_EQ(video->Requests().size(), 1u);  // the first completion asks for a video
    // Either configured zone is accepted, so the test does not depend on which one the bridge
    // picks.
    EXPECT_TRUE(video->Requests()[0] == "vz0000000000000000a1" || video->Requests()[0] == "vz0000000000000000b2");
}

TEST_F(AdsHelperTest, AvailabilityFollowsTheServicesEvents) {
    ads->ConfigureOfferWall();
    wall->Fill("Store");
    wall->Fill("store_video_unit");
    EXPECT_TRUE(ads->isOfferWallAvailable);
    EXPECT_TRUE(ads->isOfferWallVideoAvailable);
    video->Load({"v1", "vz0000000000000000a1"});
    EXPECT_TRUE(ads->isVideoAdAvailable);
    // The failing zone is the one the loaded ad came from, so both the flag and the held ad have
    // to go.
    video->FailZone("vz0000000000000000a1");
    EXPECT_FALSE(ads->isVideoAdAvailable);
    EXPECT_FALSE(ads->Ad.has_value());
    wall->Fail("store_video_unit");
    EXPECT_FALSE(ads->isOfferWallVideoAvailable);
}

TEST_F(AdsHelperTest, TheRewardedVideoPlaysFirstWhenBothAreReady) {
    ads->ConfigureOfferWall();
    ads->ConfigureVideoAds();
    video->CompleteConfiguration();
    wall->Fill("store_video_unit");
    video->Load({"v1", "vz0000000000000000b2"});
    // With both ready the rewarded video wins and the call answers true; the wall's video stays
    // filled for the next call.
    EXPECT_TRUE(ads->ShowVideo());
    ASSERT_EQ(video->Shown().size(), 1u);
    EXPECT_EQ(video->Shown()[0].id, "v1");
    EXPECT_TRUE(wall->Shown().empty());
    // One request came from the completed configuration and one from showing the video, which
    // makes two.
    EXPECT_EQ(video->Requests().size(), 2u);  // the next one is asked for
    EXPECT_FALSE(ads->isVideoAdAvailable);
    // Then the offer wall's video, which answers false and tells the attribution service.
    EXPECT_FALSE(ads->ShowVideo());
    EXPECT_EQ(wall->Shown(), Strings{"store_video_unit"});
    ASSERT_EQ(attribution->Events().size(), 1u);
    EXPECT_EQ(attribution->Events()[0].values.at("value"), "shown");
}

// Three reports come in and two count: the grant marked false raises nothing, while the grant
// marked true and the wall's completed video each raise VideoWatched. A broken wall video raises
// the separate VideoWatchedFailed with its placement name.
TEST_F(AdsHelperTest, AVideoCountsAsWatchedOnlyWhenItsRewardSaysSo) {
    video->Grant({"vz0000000000000000a1", false, 0});
    EXPECT_TRUE(watchedFrom.empty());
    video->Grant({"vz0000000000000000a1", true, 5});
    wall->CompleteVideo("store_video_unit");
    EXPECT_EQ(watchedFrom, (Strings{"", "store_video_unit"}));
    std::vector<std::string> failed;
    auto sub = ads->VideoWatchedFailed.Subscribe([&](const std::string& p) { failed.push_back(p); });
    wall->BreakVideo("store_video_unit");
    EXPECT_EQ(failed, Strings{"store_video_unit"});
}

TEST_F(AdsHelperTest, ClosingTheOfferWallRaisesItsEventOnceAndAsksForNewContent) {
    ads->ConfigureOfferWall();
    wall->Fill("Store");
    ads->ShowBanner();
    EXPECT_EQ(wall->Shown(), Strings{"Store"});
    // Showing the wall uses up its content, so the flag drops at once and not only when the wall
    // is dismissed.
    EXPECT_FALSE(ads->isOfferWallAvailable);
    // Counted after the wall is shown, so the one extra request below can only come from the
    // dismissal.
    const std::size_t before = wall->Requests().size();
    wall->Dismiss("Store");
    EXPECT_EQ(closedWalls, Strings{"Store"});
    EXPECT_EQ(wall->Requests().size(), before + 1);
    EXPECT_EQ(wall->Requests().back(), "Store");
}

// Nothing is configured or filled here, so both asks end in the dialog. Its OK button is also the
// retry: the banner asks again for Store alone, the video for the wall's video placement and a
// rewarded video.
TEST_F(AdsHelperTest, WithNothingToShowEachAskSaysSorryWithItsRetry) {
    struct Case {
        bool video;
        std::string text, button;  // as the dialog shows them
        Strings retriedWall;
        std::size_t retriedVideos;
    };
    const std::vector<Case> cases = {
        {false, "CONTENT IS CURRENTLY UNAVAILABLE. PLEASE TRY AGAIN LATER", "OK", {"Store"}, 0},
        {true, "VIDEOS ARE NOT AVAILABLE AT THIS MOMENT. PLEASE TRY AGAIN LATER", "OK", {"store_video_unit"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The cases share one fixture and the request lists keep growing, so each case compares
        // only what was added after these counts.
        const std::size_t wallBefore = wall->Requests().size(), videoBefore = video->Requests().size();
        if (c.video) {
            // ShowVideo answers true here although no video plays, so its result must not be read
            // as proof that one did.
            EXPECT_TRUE(ads->ShowVideo());
        } else {
            ads->ShowBanner();
        }
        Frames();
        const auto shown = ShowingAlert();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->title, "SORRY");
        EXPECT_EQ(shown->text, c.text);
        EXPECT_EQ(shown->buttons, Strings{c.button});
        TapAlertButton(c.button);
        EXPECT_EQ(Strings(wall->Requests().begin() + wallBefore, wall->Requests().end()), c.retriedWall);
        EXPECT_EQ(video->Requests().size() - videoBefore, c.retriedVideos);
    }
}

TEST_F(AdsHelperTest, AFailingOfferWallSaysSorryOnceAndThenRetriesQuietlyBackingOff) {
    ads->ConfigureOfferWall();
    wall->Fail("Store");
    Frames();
    ASSERT_TRUE(ShowingAlert());
    TapAlertButton("OK");
    EXPECT_EQ(wall->Requests().back(), "Store");
    // Taken after OK has sent its immediate retry, so the counts below show only the delayed ones.
    const std::size_t afterOk = wall->Requests().size();
    // The retry fails too: no second alert, and a new request only after a wait.
    wall->Fail("Store");
    Frames();
    EXPECT_FALSE(ShowingAlert());
    EXPECT_EQ(wall->Requests().size(), afterOk);
    // The second failure waits about one second: nothing right after it, one request by 1.1
    // seconds.
    harness.StepSeconds(1.1);
    EXPECT_EQ(wall->Requests().size(), afterOk + 1);
    wall->Fail("Store");
    harness.StepSeconds(1.1);
    EXPECT_EQ(wall->Requests().size(), afterOk + 1);  // now two seconds
    // Now 1.1 + 1 = 2.1 seconds after the third failure, just past the doubled wait.
    harness.StepSeconds(1);
    EXPECT_EQ(wall->Requests().size(), afterOk + 2);
    EXPECT_FALSE(ShowingAlert());
    wall->Fill("Store");
    EXPECT_TRUE(ads->isOfferWallAvailable);
}

// Unlike the Store placement, a failing video placement raises no dialog, not even the first time.
TEST_F(AdsHelperTest, TheVideoPlacementIsAskedAgainAfterAWaitNotAtOnce) {
    ads->ConfigureOfferWall();
    const std::size_t before = wall->Requests().size();
    wall->Fail("store_video_unit");
    wall->Fill("store_video_unit", false);  // an empty answer waits as well
    EXPECT_EQ(wall->Requests().size(), before);
    harness.StepSeconds(1.1);
    // The failure and the empty answer came back to back, yet only one request follows: the two
    // waits do not add up to two retries in this time.
    EXPECT_EQ(wall->Requests().size(), before + 1);
    EXPECT_EQ(wall->Requests().back(), "store_video_unit");
    EXPECT_FALSE(ShowingAlert());
}

}  // namespace
}  // namespace game::testing
