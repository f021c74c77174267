/*
 * Checks the free pack tile on the home screen: its countdown, the claim with the reveal of the
 * cards, and the limit the tour puts on claiming. Timer builds the server's reply for a given
 * wait, and StartWithTimer scripts it, opens the home screen and waits until the handler has taken
 * it in. The tests then act on that handler, so StartWithTimer must come first.
 */
#include "home/HomeMiddleSectionFixture.h"

#include "src/store/inventory/FreePackTimerHandler.h"
#include "src/store/reveal/StorePackAnimationHandler.h"

#include <string>

namespace game::testing {
namespace {

constexpr char FREE_PACK_CLAIM_URL[] = "http://test/user/v4/reward-pack";

std::string Timer(int seconds) {
    // Splits the seconds without folding hours into days: 3725 gives h 1, m 125 / 60 = 2 and s 5.
    return R"({"status":200,"message":"m","timestamp":1700000000,"ts":1,"data":{"p":"free","t":)" +
           std::to_string(seconds) + R"(,"remaining_hours":{"h":)" + std::to_string(seconds / 3600) + R"(,"m":)" +
           std::to_string(seconds % 3600 / 60) + R"(,"s":)" + std::to_string(seconds % 60) + "}}}";
}

class HomeFreePackTest : public HomeMiddleSectionTest {
protected:
    void StartWithTimer(int seconds) {
        Reply(engine::HttpMethod::Get, FREE_PACK_URL, Timer(seconds));
        // The daily coins stay 100 seconds from claimable, so CanClaimRewards reflects the free
        // pack alone.
        StartAtHome(Status(100));
        ASSERT_TRUE(Tile() && Section()->packTimerHandler);
        handler = Section()->packTimerHandler->GetComponent<FreePackTimerHandler>();
        ASSERT_TRUE(handler);
        // The timer's reply arrives some frames after the start, so this waits up to five seconds
        // for the model.
        ASSERT_TRUE(harness.StepUntil([this] { return handler->timerModel.has_value(); }, 5));
    }
    FreePackTimerHandler* handler = nullptr;
};

TEST_F(HomeFreePackTest, TheTimerCountsDownOneSecondATick) {
    StartWithTimer(3725);  // 1 h 2 min 5 s
    EXPECT_FALSE(handler->claimObject->gameObject().activeSelf());
    const std::string first = handler->freePackTimer->text();
    EXPECT_TRUE(first == "01:02:05" || first == "01:02:04") << first;  // the first tick runs at once
    harness.StepSeconds(1);
    // Compared with the first reading, because either start value is valid; what counts is a loss
    // of exactly one second.
    EXPECT_EQ(handler->freePackTimer->text(), first == "01:02:05" ? "01:02:04" : "01:02:03");
    EXPECT_FALSE(Section()->CanClaimRewards);
}

TEST_F(HomeFreePackTest, ADueFreePackIsClaimedAndRevealed) {
    StartWithTimer(0);
    EXPECT_TRUE(handler->claimObject->gameObject().activeSelf());
    EXPECT_TRUE(handler->canClaim);
    EXPECT_TRUE(Section()->CanClaimRewards);
    Reply(engine::HttpMethod::Post, FREE_PACK_CLAIM_URL,
          Envelope(R"({"pack_info":{"_id":"f1","pack_name":"FREE PACK"},"pack_ids":["f1"],
                       "cards":[{"card_id":"c1","card_name":"ONE"},{"card_id":"c2","card_name":"TWO"}]})"));
    // Replaces the zero wait from StartWithTimer, so the next read of the timer starts four hours.
    // 14400 is 04:00:00, and after a tick it reads 03:59:59.
    Reply(engine::HttpMethod::Get, FREE_PACK_URL, Timer(14400));
    TapOn(Section()->rewardTrans->gameObject());
    harness.StepSeconds(1);
    TapOn(handler->claimObject->gameObject());
    ASSERT_TRUE(harness.StepUntil([] { return engine::GameObject::FindObjectOfType<StorePackAnimationHandler>(); }, 5));
    harness.StepFrames(5);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<StorePackAnimationHandler>()->cardsList.size(), 2u);
    EXPECT_EQ(hub->Data()->userDataModel->score.cards, 44);
    EXPECT_FALSE(Section()->CanClaimRewards);
    EXPECT_EQ(handler->freePackTimer->text().substr(0, 3), "03:");  // counting to the next one
    EXPECT_EQ(Count(engine::HttpMethod::Post, FREE_PACK_CLAIM_URL), 1);
}

TEST_F(HomeFreePackTest, DuringTheTourOnlyItsFourthStepClaims) {
    StartWithTimer(0);
    // The count is cumulative, so step 3 has to come first: it must leave the count at 0 before
    // step 4 raises it to 1.
    for (const int step : {3, 4}) {
        hub->Data()->userDataModel->on_boarding_v2 = 0;
        hub->Data()->userDataModel->on_boarding_step_count_v2 = step;
        handler->OnFreePackClaimed();
        harness.StepFrames(3);
        EXPECT_EQ(Count(engine::HttpMethod::Post, FREE_PACK_CLAIM_URL), step == 3 ? 0 : 1) << step;
    }
}

}  // namespace
}  // namespace game::testing
