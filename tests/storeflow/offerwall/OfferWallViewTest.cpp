/*
 * Tests claiming earned coins: the panel fetches the user record, waits about four seconds, then
 * either offers the positive balances as one sum or says there is nothing to claim. ClaimWith
 * scripts the record, starts the claim and returns the dialog, which a test answers by tapping a
 * button. The results are read from the claim requests, the user model and the coin totals that
 * the score event reported.
 */
#include "core/hub/HubFixture.h"

#include "src/core/navigation/ShowingAlert.h"
#include "src/store/offerwall/OfferWallClaim.h"
#include "src/store/offerwall/OfferWallView.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

constexpr char CLAIM_URL[] = "http://test/rewards/video-ad-claim";

// The two balances sit at different depths: video_ad_coins is on the user itself, offer_wall_coins
// inside its score.
std::string UserWith(int offerWall, int video) {
    return R"({"user_id":"u1","on_boarding_v2":1,"source":"Email","video_ad_coins":)" + std::to_string(video) +
           R"(,"score":{"level":1,"coins":100,"offer_wall_coins":)" + std::to_string(offerWall) + "}}";
}

// The earn-coins panel's claim, with the user record and the claim answered by the fake client.
class OfferWallViewTest : public HubTest {
protected:
    // The claim address comes from the config, so it is put in place before Initialize runs.
    OfferWallViewTest() {
        AppConfig config = *AppConfig::Instance();
        config.remoteConfigURLForVideoAdClaim = CLAIM_URL;
        AppConfig::SetInstance(config);
        Initialize();
        hub->Data()->userDataModel.emplace();
        hub->Data()->userDataModel->score.coins = 100;
        view = &engine::GameObject::Create("OfferWallPanel").AddComponent<OfferWallView>();
        scores = hub->Data()->OnScoreUpdate.Subscribe([this](CommonRewardType type, int value) {
            // Other reward types are dropped, so coinTotals holds only coin updates, in the order
            // they came.
            if (type == CommonRewardType::Coins) coinTotals.push_back(value);
        });
    }
    // Claims with the record that the server then returns; the dialog that shows after the wait.
    std::optional<ShownAlert> ClaimWith(int offerWall, int video) {
        Reply(engine::HttpMethod::Get, "http://test/user/v4/user", Envelope(UserWith(offerWall, video)));
        view->ClaimOfferWallCoins();
        // Brackets the wait: no dialog by 3.5 seconds, one by 4.5. A dialog left open from an
        // earlier claim would fail the first check.
        harness.StepSeconds(3.5);
        EXPECT_FALSE(ShowingAlert());  // still waiting
        harness.StepSeconds(1);
        return ShowingAlert();
    }

    OfferWallView* view = nullptr;
    std::vector<int> coinTotals;
    engine::Subscription scores;
};

TEST_F(OfferWallViewTest, BothBalancesAreOfferedAndYesAddsThemWithTheAdsSource) {
    const auto shown = ClaimWith(30, 20);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->buttons, (std::vector<std::string>{"NO", "YES"}));
    EXPECT_EQ(OfferWallClaim::ClaimText(50), "You have 50 coins ready to claim! Do you want to claim now?");
    // The exact wording is checked on ClaimText; in the dialog only the sum, 30 + 20 = 50, is
    // looked for.
    EXPECT_NE(shown->text.find("50"), std::string::npos) << shown->text;
    Reply(engine::HttpMethod::Get, CLAIM_URL,
          Envelope(R"({"level_updated":false,"score":{"level":1,"coins":150,"offer_wall_coins":0}})"));
    ASSERT_TRUE(harness.Tap("YES"));
    harness.StepSeconds(1);
    EXPECT_EQ(CountRequests(CLAIM_URL), 1);
    // One update with the new total, 100 + 50 = 150 as the reply states it, not with the 50 that
    // was added.
    EXPECT_EQ(coinTotals, std::vector<int>{150});
    EXPECT_EQ(hub->Data()->userDataModel->score.coins, 150);
    EXPECT_EQ(hub->Data()->userDataModel->score.offer_wall_coins, 0);
}

TEST_F(OfferWallViewTest, NothingEarnedSaysSoAndSendsNothing) {
    // Negative balances count as nothing earned, just as zeros do.
    const std::pair<int, int> cases[] = {{0, 0}, {-5, 0}, {0, -3}};
    for (const auto& [offerWall, video] : cases) {
        SCOPED_TRACE(std::to_string(offerWall) + "/" + std::to_string(video));
        const auto shown = ClaimWith(offerWall, video);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->buttons, std::vector<std::string>{"OK"});
        // The dialog must be closed before the next case, because ClaimWith expects none during
        // its wait.
        ASSERT_TRUE(harness.Tap("OK"));
        Frames();
    }
    EXPECT_EQ(CountRequests(CLAIM_URL), 0);
    EXPECT_EQ(std::string(OfferWallClaim::NO_REWARDS_TEXT),
              "No rewards to claim yet, try again later. \nWatch a video or visit offer wall to earn rewards. ");
}

TEST_F(OfferWallViewTest, ANegativeBalanceNeverTakesFromThePositiveOne) {
    UserDetailsResponseModel user;
    user.score.offer_wall_coins = -10;
    user.video_ad_coins = 25;
    // Each balance is floored at zero before adding: 0 + 25 = 25, where a plain sum would give 15.
    EXPECT_EQ(OfferWallClaim::ClaimableAmount(user), 25);
}

TEST_F(OfferWallViewTest, NoRecordOnlyTakesTheSpinnerAway) {
    Reply(engine::HttpMethod::Get, "http://test/user/v4/user", Envelope("{}", 500));
    view->ClaimOfferWallCoins();
    // Five seconds is longer than the claim's usual wait, so a claim dialog would have shown by
    // now.
    harness.StepSeconds(5);
    // The refused fetch shows its own alert; the panel adds no claim dialog of its own.
    const auto shown = ShowingAlert();
    // An alert is optional here, but if one shows it must have the single OK and not the NO and
    // YES of an offer.
    if (shown) EXPECT_EQ(shown->buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(CountRequests(CLAIM_URL), 0);
}

}  // namespace
}  // namespace game::testing
