/*
 * Drives the spin wheel screen through its labels, its timing, claims that succeed, are refused or
 * lose their reply, buying spins, the VIP preview and the countdown to free spins. A spin turns
 * the wheel first and sends its claim only once it has stopped; the reply then lowers the count
 * and opens the reward pop-up, and closing that frees the wheel. When a connection fails, the
 * alert offers a reload, which must neither lose a prize nor spend a spin or coins twice. Replies,
 * the VIP fake and the wheels' JSON are set before the step that reads them, in some tests before
 * OpenWheel itself.
 */
#include "home/spin/SpinWheelFixture.h"
#include "common/FakeNetOffers.h"
#include "src/core/chrome/ChromeQueries.h"
#include "common/FakeOffers.h"

#include "src/core/GameServices.h"
#include "src/net/CoinPurchase.h"
#include "src/core/navigation/AlertView.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/home/spin/SpinwheelRewardsPopUp.h"

namespace game::testing {
namespace {

// What section 3 holds after the claim. 999 coins can't be mistaken for the sleeve that is won.
constexpr char SLEEVE_SEGMENT_REPLY[] = R"({"section_no":3,"type":"coins","value":999,"next_spin_time":0})";

TEST_F(SpinWheelTest, BothWheelsShowTheirSegmentsInSectionOrder) {
    OpenWheel(3);
    // Index 0 is section 1 and index 7 is section 8, an offset of one that the draws and claims
    // below rely on.
    const std::vector<std::string> labels{"50 COINS", "25 XP", "1 SLEEVE", "1 VIP HOUR",
                                          "2 FREE SPINS", "1 HARD COVER", "ROOKIE PACK", "JOE QUICK"};
    EXPECT_EQ(Labels(Regular()), labels);
    EXPECT_EQ(Labels(Vip()), labels);
    EXPECT_EQ(Regular().mSpinCount->text(), "x3");
    // The two wheels differ only in the colour of the number; the amount for sale is the same.
    EXPECT_EQ(Regular().mBuySpinCount->text(), "BUY <color=#FFC500FF>3</color> SPINS");
    EXPECT_EQ(Vip().mBuySpinCount->text(), "BUY <color=#FFFFFFFF>3</color> SPINS");
    EXPECT_EQ(Regular().mBuySpinPrice->text(), "150");
    // A user who is not VIP sees the regular wheel; the VIP one only as a preview.
    EXPECT_TRUE(Regular().gameObject().activeSelf());
    EXPECT_FALSE(Vip().gameObject().activeSelf());
}

TEST_F(SpinWheelTest, SevenTurnsToSegmentTwoStopAt90DegreesAfterAboutSixSecondsAndClaimItsSection) {
    OpenWheel(3);
    // Seven full turns, then index 2. Eight segments share 360 degrees, so each takes 45 and the
    // wheel stops at 2 x 45 = 90. Full turns do not show in the final angle.
    FixDraws(Regular(), {7, 2, 0});
    harness.Tap("SPIN");
    harness.StepFrames(1);
    EXPECT_TRUE(Panel()->isSpinning);
    EXPECT_TRUE(ChromeQueries::IsScreenBusy());  // the top bar, back key and menu wait
    // Together with the next step this makes six seconds: at 5.7 nothing may have been sent, by
    // 6.0 the claim must be out. That pins the claim to the wheel's stop, not to the tap.
    harness.StepSeconds(5.7);
    EXPECT_TRUE(ClaimBodies().empty()) << "claimed before the wheel stopped";
    harness.StepSeconds(0.3);
    EXPECT_EQ(ClaimBodies(), (std::vector<std::string>{R"({"attributes":{"section_no":3,"vip":0,"spin_wheel_id":"reg","claim_id":"spin-1"}})"}));
    EXPECT_FLOAT_EQ(Regular().mWheel->transform().localRotationZ(), 90.0f);
}

TEST_F(SpinWheelTest, ASecondSpinWhileTheWheelTurnsIsIgnored) {
    OpenWheel(3);
    // The first three draws are for the real spin. The 8 and 5 are there for a second one: if it
    // were not ignored, it would stop at 5 x 45 = 225 degrees and claim section 6.
    FixDraws(Regular(), {7, 2, 0, 8, 5});
    harness.Tap("SPIN");
    harness.StepSeconds(1);
    ASSERT_TRUE(Panel()->isSpinning);
    // Calls the handler itself, so the guard is tested even if the button can't be tapped at this
    // moment.
    Regular().OnSpinClicked();  // while it turns
    // Long enough for the first spin to end and for a wrongly started second one to show up as
    // another claim.
    harness.StepSeconds(12);
    EXPECT_EQ(ClaimBodies(), (std::vector<std::string>{R"({"attributes":{"section_no":3,"vip":0,"spin_wheel_id":"reg","claim_id":"spin-1"}})"}));
    EXPECT_FLOAT_EQ(Regular().mWheel->transform().localRotationZ(), 90.0f);
}

TEST_F(SpinWheelTest, AClaimedRewardReplacesItsSegmentWhenItsPopUpCloses) {
    OpenWheel(3);
    Reply(engine::HttpMethod::Post, SPIN_URL, ClaimReply(SLEEVE_SEGMENT_REPLY));
    FixDraws(Regular(), {5, 2, 0});
    Spin(Regular());
    auto* popUp = engine::GameObject::FindObjectOfType<SpinwheelRewardsPopUp>();
    ASSERT_NE(popUp, nullptr);
    // The pop-up names the prize from the old segment, although the reply already holds its
    // successor. The count has dropped at this point too, before the button is tapped.
    EXPECT_EQ(popUp->rewardValueText->text(), "1 SLEEVE");
    EXPECT_EQ(Regular().mSpinCount->text(), "x2");
    EXPECT_TRUE(Panel()->isSpinning);  // until the reward is seen
    ASSERT_TRUE(harness.Tap("COLLECT"));
    harness.StepFrames(2);
    EXPECT_FALSE(Panel()->isSpinning);
    // Section 3 is label 2. The swap waits for the pop-up to close, so the wheel does not change
    // behind it.
    EXPECT_EQ(Labels(Regular())[2], "999 COINS");
    EXPECT_EQ(Home()->mSpinsData->regular.spin_wheel_data[2].value, 999);  // the home's cache too
}

TEST_F(SpinWheelTest, ARefusedClaimLetsGoOfTheWheelAndTheHomeScreen) {
    OpenWheel(3);
    Reply(engine::HttpMethod::Post, SPIN_URL, R"({"status":400,"message":"No spins left","timestamp":"1700000000"})");
    FixDraws(Regular(), {5, 1, 0});
    Spin(Regular());
    const auto shown = ShowingAlert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, "NO SPINS LEFT");
    // A refusal is a final answer, so the wheel and the screen are released at once. A lost
    // connection differs: there the outcome is unknown and the wheel stays held.
    EXPECT_FALSE(Panel()->isSpinning);
    EXPECT_FALSE(ChromeQueries::IsScreenBusy());
    EXPECT_EQ(Regular().mSpinCount->text(), "x3");  // nothing was spent
    harness.Tap("OK");
    harness.StepFrames(2);
    // Proves that the wheel can really be used again: a second claim must go out.
    Spin(Regular());
    EXPECT_EQ(ClaimBodies().size(), 2u);
}

TEST_F(SpinWheelTest, ATimedOutClaimSendsTheSameSectionAgainOnReload) {
    OpenWheel(3);
    FixDraws(Regular(), {5, 6, 0});
    Spin(Regular());  // the fake client has no reply: the claim fails as a lost connection
    const auto shown = ShowingAlert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, "INFORMATION");
    EXPECT_EQ(shown->buttons, (std::vector<std::string>{"RETURN HOME", "RELOAD"}));
    // Still held, because the spin has its result but the claim has no answer yet.
    EXPECT_TRUE(Panel()->isSpinning);
    // Set only now, so the first claim fails and the one sent by the reload succeeds.
    Reply(engine::HttpMethod::Post, SPIN_URL, ClaimReply(R"({"section_no":7,"type":"coins","value":5})"));
    ASSERT_TRUE(harness.Tap("RELOAD"));
    harness.StepSeconds(1);
    // The repeat must carry the same section and the same claim id. A new draw would change the
    // prize, and a new id would look like another spin.
    const std::string body = R"({"attributes":{"section_no":7,"vip":0,"spin_wheel_id":"reg","claim_id":"spin-1"}})";
    EXPECT_EQ(ClaimBodies(), (std::vector<std::string>{body, body}));
}

TEST_F(SpinWheelTest, AClaimWhoseReplyWasLostAfterTheServerCountedItIsNotClaimedAgain) {
    OpenWheel(4);
    // The server takes the claim (a spin fewer, the segment replaced) and the reply is lost.
    std::string after = WheelsJson(3);
    // Section 1 goes from 50 coins to 10 XP in the first match only, the other sign besides the
    // lower count that the claim went through.
    after.replace(after.find(R"({"section_no":1,"type":"coins","value":50})"),
                  std::string(R"({"section_no":1,"type":"coins","value":50})").size(), R"({"section_no":1,"type":"xp","value":10})");
    LoseTheFirstClaimReply(after);
    FixDraws(Regular(), {5, 0, 0});  // the coins segment, section 1
    Spin(Regular());
    ASSERT_TRUE(ShowingAlert());
    EXPECT_EQ(ShowingAlert()->title, "INFORMATION");
    // Adds one for each request whose address contains the user path; find's result compared with
    // npos counts as 0 or 1.
    const auto userReads = [this] {
        std::size_t count = 0;
        for (const auto& request : http->Requests()) count += request.url.find("/user/v4/user") != std::string::npos;
        return count;
    };
    // Taken before the reload, so reads made while the screen opened don't satisfy the check
    // below.
    const std::size_t readsBefore = userReads();
    ASSERT_TRUE(harness.Tap("RELOAD"));
    harness.StepSeconds(2);

    EXPECT_EQ(ClaimBodies().size(), 1u) << "the claim the server counted is not sent again";
    // The server's 3 is taken as it is. Subtracting the spin again would show x2.
    EXPECT_EQ(Regular().mSpinCount->text(), "x3");
    EXPECT_GT(userReads(), readsBefore) << "the account's coins are read again";
    EXPECT_NE(engine::GameObject::FindObjectOfType<SpinwheelRewardsPopUp>(), nullptr) << "the won coins are shown";
    EXPECT_FALSE(ShowingAlert());
}

// A free spin worth one, won with a claim whose reply is lost: 4 spins before and 4 after.
struct LostFreeSpin {
    const char* counted;  // the last claim the server names after the lost reply
    std::size_t claims;   // claims sent in all
};

// The count can't settle this case: 4 spins less the one spent plus the one won is 4 again. Only
// the last claim id named by the server tells a counted claim from one that never arrived.
class LostFreeSpinTest : public SpinWheelTest, public ::testing::WithParamInterface<LostFreeSpin> {
protected:
    // Changes the free spin segment wherever it occurs, on both wheels. The search starts again
    // after each replacement and ends because the new text, with value 1, no longer matches.
    static std::string WorthOne(std::string wheels) {
        const std::string two = R"({"section_no":5,"type":"free_spin","value":2})";
        for (auto at = wheels.find(two); at != std::string::npos; at = wheels.find(two))
            wheels.replace(at, two.size(), R"({"section_no":5,"type":"free_spin","value":1})");
        return wheels;
    }
};

TEST_P(LostFreeSpinTest, TheServersLastClaimIdDecidesWhetherReloadClaimsAgain) {
    // Has to come before OpenWheel, which shows the segments from this JSON.
    wheelsJson = WorthOne(WheelsJson(4));
    OpenWheel(4);
    std::string after = WorthOne(WheelsJson(4));
    const std::string noClock = R"("next_spin_time":0})";
    // The pattern includes the closing brace, so the id lands inside the same object:
    // "next_spin_time":0} becomes "next_spin_time":0,"last_claim_id":"spin-1"}. Only the first
    // match is changed.
    after.replace(after.find(noClock), noClock.size(), std::string(R"("next_spin_time":0,"last_claim_id":")") + GetParam().counted + R"("})");
    // The second argument answers a repeated claim. It matters for the case with two claims; with
    // "spin-1" nothing is sent again.
    LoseTheFirstClaimReply(after, ClaimReply(R"({"section_no":5,"type":"xp","value":10})"));
    FixDraws(Regular(), {5, 4, 0});  // the free spin, section 5
    Spin(Regular());
    ASSERT_TRUE(ShowingAlert());
    ASSERT_TRUE(harness.Tap("RELOAD"));
    harness.StepSeconds(2);

    const std::string body = R"({"attributes":{"section_no":5,"vip":0,"spin_wheel_id":"reg","claim_id":"spin-1"}})";
    // Builds a list of equal bodies, one for the first case and two for the second, so count and
    // content are checked together.
    EXPECT_EQ(ClaimBodies(), std::vector<std::string>(GetParam().claims, body)) << "a repeat carries the same claim id";
    EXPECT_EQ(Regular().mSpinCount->text(), "x4");
    auto* popUp = engine::GameObject::FindObjectOfType<SpinwheelRewardsPopUp>();
    ASSERT_NE(popUp, nullptr) << "the won spin is shown";
    EXPECT_EQ(popUp->rewardValueText->text(), "1 SPIN");
    EXPECT_FALSE(ShowingAlert());
}

INSTANTIATE_TEST_SUITE_P(SpinWheel, LostFreeSpinTest,
                         ::testing::Values(LostFreeSpin{"spin-1", 1},  // this claim went through: nothing is sent again
                                           LostFreeSpin{"", 2}));      // no claim id kept: the same spins read as open

TEST_F(SpinWheelTest, TheVipWheelOfAVipUserClaimsWithItsIdAndTheVipFlag) {
    // Must be in place before the wheel opens, since that is when the VIP or the regular wheel is
    // chosen.
    FakeVip vip;
    vip.isVip = [] { return true; };
    OpenWheel(3);
    EXPECT_TRUE(Vip().gameObject().activeSelf());
    EXPECT_FALSE(Regular().gameObject().activeSelf());
    FixDraws(Vip(), {6, 2, 0});
    Spin(Vip());
    // Index 2 is section 3 here as well; the VIP wheel differs by its own id and by vip being 1.
    EXPECT_EQ(ClaimBodies(), (std::vector<std::string>{R"({"attributes":{"section_no":3,"vip":1,"spin_wheel_id":"abc","claim_id":"spin-1"}})"}));
}

TEST_F(SpinWheelTest, AFreeSpinWonWithTheLastSpinStartsTheClockAndThenAddsTheSpins) {
    OpenWheel(1);
    // Ten minutes after the server's time, which the countdown must show as about 600 seconds.
    const std::int64_t next = SPIN_SERVER_NOW + 600;
    Reply(engine::HttpMethod::Post, SPIN_URL,
          ClaimReply(R"({"section_no":5,"type":"xp","value":10,"next_spin_time":)" + std::to_string(next) + "}"));
    FixDraws(Regular(), {5, 4, 0});
    Spin(Regular());
    // The single spin is spent first, 1 - 1 = 0, and then the segment's two free spins are added.
    // Adding first would give the same 2 but never touch 0, and the clock would not start.
    EXPECT_EQ(Panel()->mSpinsRemaining, 2);
    EXPECT_TRUE(Regular().mSpinButton->gameObject().activeSelf());
    EXPECT_TRUE(Panel()->mTimer->activeSelf());  // the countdown started on the way through 0
    EXPECT_EQ(Panel()->spinWheelsData.userSpinInfo.next_spin_time, next);
    ASSERT_TRUE(Panel()->refreshWheelTimer);
    // The margin of 5 allows for the time that passes while the test runs. The timer is asserted
    // first, as it is null when no countdown was started.
    EXPECT_NEAR(Panel()->refreshWheelTimer->currenttime, 600, 5);
}

TEST_F(SpinWheelTest, WithoutCoinsABuyOpensTheCoinsPopUpAndSendsNothing) {
    // 120 coins against a price of 150: too few for one purchase.
    OpenWheel(0, 0, 120);
    // Records the coins pop-ups that would open, and must exist before the tap.
    FakeStorePopUps popUps;
    const std::vector<std::string>& coinsPopUps = popUps.coinsPopUps;
    EXPECT_FALSE(Regular().mSpinButton->gameObject().activeSelf());
    ASSERT_TRUE(Regular().mBuySpinNowButton->gameObject().activeSelf());
    harness.TapAt(Regular().mBuySpinNowButton->gameObject().transform().WorldRect().center());
    harness.StepFrames(3);
    EXPECT_EQ(coinsPopUps, std::vector<std::string>{"SpinWheel/SpinWheel"});
    EXPECT_EQ(CountRequests(BUY_SPIN_URL), 0);
    EXPECT_FALSE(ShowingAlert());
}

TEST_F(SpinWheelTest, ABuyAsksFirstThenSpendsTheCoinsForTheSpins) {
    OpenWheel(0, 0, 300);
    Reply(engine::HttpMethod::Post, BUY_SPIN_URL, Envelope("3"));
    harness.TapAt(Regular().mBuySpinNowButton->gameObject().transform().WorldRect().center());
    harness.StepFrames(3);
    const auto shown = ShowingAlert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, "BUY SPINS");
    AlertView* view = alerts().CurrentAlertView();
    ASSERT_TRUE(view && view->model());
    // Read from the alert's model, where the colour tags are still part of the text. The amounts
    // are the same 3 spins and 150 coins as on the wheel's buy button.
    EXPECT_EQ(view->model()->description,
              "Do you want to buy <color=#FFC300FF>3</color> spins for <color=#FFC300FF>150</color> coins?");
    EXPECT_EQ(shown->buttons, (std::vector<std::string>{"CANCEL", "BUY SPIN"}));
    ASSERT_TRUE(harness.Tap("BUY SPIN"));
    harness.StepSeconds(1);
    // One request, sent after the confirmation. The reply's 3 becomes the spin count, and 300 -
    // 150 leaves 150 coins.
    EXPECT_EQ(CountRequests(BUY_SPIN_URL), 1);
    EXPECT_EQ(Regular().mSpinCount->text(), "x3");
    EXPECT_TRUE(Regular().mSpinButton->gameObject().activeSelf());
    EXPECT_EQ(GameServices::Current().user()->score.coins, 150);
}

TEST_F(SpinWheelTest, SpinsWhosePurchaseReplyWasLostAreSentAgainUnderTheirIdAndTheServersCoinsShown) {
    OpenWheel(0, 0, 300);
    // Fixes the purchase id for as long as this object lives, which covers both sends, so the
    // bodies can be compared as text.
    const testing_support::FakePurchaseIds ids([] { return std::string("buy-1"); });
    // The server sells the spins (300 - 150) and keeps the purchase id; its reply never arrives.
    engine::FakeReply lost;
    lost.connectionFailure = true;
    http->Script(engine::HttpMethod::Post, BUY_SPIN_URL, lost);
    // Both addresses that return the user give 150 coins, so it does not matter which of them the
    // screen reads after the failure.
    const std::string after = Envelope(R"({"user_id":"u1","score":{"coins":150}})");
    Reply(engine::HttpMethod::Get, "http://test/user/v4/user", after);
    Reply(engine::HttpMethod::Get, USER_DETAILS_URL, after);
    harness.TapAt(Regular().mBuySpinNowButton->gameObject().transform().WorldRect().center());
    harness.StepFrames(3);
    ASSERT_TRUE(harness.Tap("BUY SPIN"));
    harness.StepSeconds(1);
    const auto shown = ShowingAlert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->buttons, (std::vector<std::string>{"RETURN HOME", "RELOAD"}));
    // The first try had to fail, so the good reply is set only before the reload.
    Reply(engine::HttpMethod::Post, BUY_SPIN_URL, Envelope("3"));
    ASSERT_TRUE(harness.Tap("RELOAD"));
    harness.StepSeconds(1);
    std::vector<std::string> bodies;
    for (const auto& request : http->Requests())
        if (request.url == BUY_SPIN_URL && request.body) bodies.emplace_back(request.body->begin(), request.body->end());
    // Same id in both bodies: that is how the server can tell a repeat from a second purchase.
    const std::string body = R"({"attributes":{"spin_wheel_id":"reg","purchase_id":"buy-1"}})";
    EXPECT_EQ(bodies, (std::vector<std::string>{body, body}));
    EXPECT_EQ(Regular().mSpinCount->text(), "x3");
    // Taking the price once more from the server's 150 would leave 0.
    EXPECT_EQ(GameServices::Current().user()->score.coins, 150) << "the server's coins, taken once";
}

TEST_F(SpinWheelTest, TheVipWheelOfAUserWhoIsNotVipIsOnlyPreviewed) {
    OpenWheel(3);
    ASSERT_TRUE(harness.Tap("VIP WHEEL"));
    harness.StepSeconds(1);
    EXPECT_TRUE(Vip().gameObject().activeSelf());
    EXPECT_FALSE(Regular().gameObject().activeSelf());
    // In a preview the spin button gives way to the one for getting VIP, and the overlay is
    // active. Closing it must bring the regular wheel back.
    EXPECT_FALSE(Vip().mSpinButton->gameObject().activeSelf());
    EXPECT_TRUE(Vip().mGetVIPButton->gameObject().activeSelf());
    EXPECT_TRUE(Vip().mDisablePerviewWheelVIP->activeSelf());
    harness.TapAt(Vip().gameObject().FindChild("PreviewOverlay/ClosePreviewButton")->transform().WorldRect().center());
    harness.StepFrames(2);
    EXPECT_TRUE(Regular().gameObject().activeSelf());
    EXPECT_FALSE(Vip().gameObject().activeSelf());
}

// The countdown's label against the server's time, as the user sees it on opening.
class FreeSpinCountdownTest : public SpinWheelTest, public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(FreeSpinCountdownTest, ShowsTheTimeLeftToTheNextFreeSpins) {
    // The first parameter is the number of seconds left, counted from the server's time. 3725 is 1
    // x 3600 + 2 x 60 + 5, shown as 01:02:05; 65 is below an hour, so the hours are dropped and it
    // reads 01:05.
    OpenWheel(0, SPIN_SERVER_NOW + GetParam().first);
    EXPECT_TRUE(Panel()->mTimer->activeSelf());
    EXPECT_EQ(Panel()->mWheelRefreshTimer->text(), GetParam().second);
    // The free spins are not due yet, so opening the wheel must not ask for them.
    EXPECT_EQ(CountRequests(FREE_SPIN_URL), 0);
}

INSTANTIATE_TEST_SUITE_P(Labels, FreeSpinCountdownTest,
                         ::testing::Values(std::pair<int, const char*>{3725, "01:02:05"}, std::pair<int, const char*>{65, "01:05"}));

TEST_F(SpinWheelTest, FreeSpinsThatAreDueAreClaimedOnOpening) {
    // Set before OpenWheel, because the claim goes out while the wheel opens.
    Reply(engine::HttpMethod::Post, FREE_SPIN_URL, Envelope(R"({"available_spins":3,"next_spin_time":0})"));
    // The time passed ten seconds ago and no spins are left. The claim brings 3 spins and a next
    // time of 0, so no countdown is shown.
    OpenWheel(0, SPIN_SERVER_NOW - 10);
    EXPECT_EQ(CountRequests(FREE_SPIN_URL), 1);
    EXPECT_FALSE(Panel()->mTimer->activeSelf());
    EXPECT_EQ(Regular().mSpinCount->text(), "x3");
}

}  // namespace
}  // namespace game::testing
