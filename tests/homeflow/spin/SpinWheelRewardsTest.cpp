/*
 * Plays a won spin from the claim's reply to the screen that shows the prize, and checks that
 * Panel()->isSpinning stays true until that screen is finished. The prize is the segment the wheel
 * stopped on; section_no, type and value in the reply describe the segment that takes its place,
 * which is why the two differ in these tests. Replies and draws must be set before Spin, since the
 * spin uses both. The remaining tests cover previews by tapping a segment, swiping between the two
 * wheels, and a user who becomes VIP between spins.
 */
#include "home/spin/SpinWheelFixture.h"
#include "common/FakeOffers.h"

#include "src/collection/bigcard/BigCardView.h"
#include "src/core/GameServices.h"
#include "src/home/spin/SpinWheelDragHandler.h"
#include "src/home/spin/SpinwheelPackAndCardsRewards.h"
#include "src/home/spin/SpinwheelRewardsPopUp.h"
#include "src/store/reveal/StorePackAnimationHandler.h"
#include "src/core/services/Spinner.h"

#include "engine/ui/PointerEventData.h"

namespace game::testing {
namespace {

constexpr char OPEN_PACKS_URL[] = "http://test/coins/v3/user/packs";

TEST_F(SpinWheelTest, AWonPackIsRevealedOpenedOnTheServerAndThenReplacesItsSegment) {
    OpenWheel(3);
    // An empty list is enough as the answer to the opening: the two cards of the reveal come from
    // the claim's reply.
    Reply(engine::HttpMethod::Put, OPEN_PACKS_URL, Envelope("[]"));
    Reply(engine::HttpMethod::Post, SPIN_URL, ClaimReply(R"({"section_no":7,"type":"xp","value":40,
        "reward_res":{"pack":[{"pack_info":{"_id":"won","pack_name":"Rookie Pack"},"pack_ids":["owned-9"],
        "cards":[{"_id":"c1","card_name":"One"},{"_id":"c2","card_name":"Two"}]}]}})"));
    // The first draw is the number of full turns and the second the segment, counted from 0. Index
    // 6 is therefore section 7, the one named in the reply.
    FixDraws(Regular(), {5, 6, 0});
    Spin(Regular());
    harness.StepSeconds(1);
    auto* reveal = engine::GameObject::FindObjectOfType<StorePackAnimationHandler>();
    ASSERT_NE(reveal, nullptr) << "no pack reveal";
    EXPECT_EQ(reveal->cardsList.size(), 2u);
    // Counts the requests that open the won pack by its owned id. A request may have no body, so
    // that is tested before the bytes are read. Exactly one is expected: none would leave the pack
    // unopened on the server, two would open it twice.
    int opens = 0;
    for (const auto& request : http->Requests()) {
        if (request.url != OPEN_PACKS_URL || !request.body) continue;
        const std::string body(request.body->begin(), request.body->end());
        opens += body.find("owned-9") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(opens, 1);
    // The reveal is still on screen, so the wheel must not be free for another spin yet.
    EXPECT_TRUE(Panel()->isSpinning);
    // One swipe a card, to the reveal's end.
    engine::Ref<StorePackAnimationHandler> shown(reveal);
    // The reveal may destroy itself while frames are stepped, which clears `shown`. That is why it
    // is tested in the loop, in the wait and again before the click.
    for (int card = 0; card < 2 && shown; ++card) {
        // The button has to be both visible and interactable, because Raise calls its handlers
        // directly.
        ASSERT_TRUE(harness.StepUntil([&] { return !shown || (shown->nextButton->gameObject().activeSelf() && shown->nextButton->interactable()); }, 10));
        if (shown) shown->nextButton->onClick.Raise();
    }
    EXPECT_TRUE(harness.StepUntil([&] { return !shown; }, 5)) << "the reveal never ended";
    EXPECT_FALSE(Panel()->isSpinning);
    // Section 7 is label 6, and it now shows the reply's 40 XP in place of the pack.
    EXPECT_EQ(Labels(Regular())[6], "40 XP");
}

TEST_F(SpinWheelTest, APackReplyWithoutItsPackStillEndsTheSpin) {
    OpenWheel(3);
    // The wheel stops on the pack segment, but this reply has no reward_res, so there is nothing
    // to reveal. The plain rewards pop-up must appear instead, and its button must end the spin.
    Reply(engine::HttpMethod::Post, SPIN_URL, ClaimReply(R"({"section_no":7,"type":"coins","value":5})"));
    FixDraws(Regular(), {5, 6, 0});
    Spin(Regular());
    auto* popUp = engine::GameObject::FindObjectOfType<SpinwheelRewardsPopUp>();
    ASSERT_NE(popUp, nullptr);
    ASSERT_TRUE(harness.Tap("COLLECT"));
    harness.StepFrames(2);
    EXPECT_FALSE(Panel()->isSpinning);
}

TEST_F(SpinWheelTest, AWonCardIsClaimedFromItsPopUp) {
    OpenWheel(3);
    Reply(engine::HttpMethod::Post, SPIN_URL, ClaimReply(R"({"section_no":8,"type":"coins","value":20})"));
    FixDraws(Regular(), {5, 7, 0});
    Spin(Regular());
    auto* popUp = engine::GameObject::FindObjectOfType<SpinwheelPackAndCardsRewards>();
    ASSERT_NE(popUp, nullptr);
    // One pop-up serves packs and cards, with only the matching half active. The swipe hint stays
    // off because this card was won and is taken with the button.
    EXPECT_TRUE(popUp->mCard->activeSelf());
    EXPECT_FALSE(popUp->mPack->activeSelf());
    EXPECT_FALSE(popUp->mTextSwipeToClose->activeSelf());
    harness.StepSeconds(1);
    ASSERT_TRUE(harness.Tap("CLAIM"));
    harness.StepSeconds(1);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<SpinwheelPackAndCardsRewards>(), nullptr);
    EXPECT_FALSE(Panel()->isSpinning);
    EXPECT_EQ(Labels(Regular())[7], "20 COINS");
}

TEST_F(SpinWheelTest, ACoinsRewardIsCreditedAsItsPopUpOpens) {
    // The arguments are the spins left, the time of the next free spins and the user's coins.
    OpenWheel(3, 0, 300);
    Reply(engine::HttpMethod::Post, SPIN_URL, ClaimReply(R"({"section_no":1,"type":"xp","value":1})"));
    FixDraws(Regular(), {5, 0, 0});
    Spin(Regular());
    auto* popUp = engine::GameObject::FindObjectOfType<SpinwheelRewardsPopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->rewardValueText->text(), "50 COINS");
    // 300 coins plus the 50 of the segment. The 1 XP in the reply is the next segment and must not
    // be credited.
    EXPECT_EQ(GameServices::Current().user()->score.coins, 350);  // before the button
}

TEST_F(SpinWheelTest, APackSegmentIsPreviewedWhenIdleAndTheSwipeDownClosesIt) {
    OpenWheel(3);
    // Index 6 is the pack segment. Tapped while the wheel rests, it opens the same pop-up as a
    // win, but with the swipe hint on and the claim button off.
    WheelRewardData& pack = *Regular().mWheelRewards[6];
    pack.TapButtonAction();
    harness.StepSeconds(1);
    auto* preview = engine::GameObject::FindObjectOfType<SpinwheelPackAndCardsRewards>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->mTextSwipeToClose->activeSelf());
    EXPECT_FALSE(preview->mClaimButton->activeSelf());
    preview->OnEnableClaimButton();  // the back key: still no claim in a preview
    EXPECT_FALSE(preview->mClaimButton->activeSelf());
    ASSERT_TRUE(harness.Drag(preview->gameObject().Path(), {0, -300})) << preview->gameObject().Path();
    harness.StepSeconds(1);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<SpinwheelPackAndCardsRewards>(), nullptr);
    // Looking at a prize must send no claim.
    EXPECT_TRUE(ClaimBodies().empty());

    FixDraws(Regular(), {5, 0, 0});
    // Tapped by hand and not through Spin, because the next tap has to fall while the wheel is
    // still turning.
    harness.Tap("SPIN");
    harness.StepFrames(2);
    pack.TapButtonAction();  // while the wheel turns
    harness.StepFrames(2);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<SpinwheelPackAndCardsRewards>(), nullptr);
}

TEST_F(SpinWheelTest, ASwipeOfMoreThan40PixelsTurnsThePage) {
    OpenWheel(3);
    auto* drag = Panel()->gameObject().GetComponent<SpinWheelDragHandler>();
    ASSERT_NE(drag, nullptr);
    // Starts on the VIP page, which lies at x = 0; the regular page lies one step to the left.
    drag->ShowPage(false);
    auto& strip = drag->mSpinWheelContentTrans->transform();
    // One page is the cell's width plus the gap between cells, so the test follows the layout's
    // own sizes.
    const float step = drag->mSpinWheelLayoutGroup->cellSize().x + drag->mSpinWheelLayoutGroup->spacing().x;
    // The rows build on each other, each starting on the page the last one left. From VIP, -30 is
    // too short and stays at 0, -50 moves to the regular page at -step, 30 is again too short, and
    // 50 returns to 0.
    const struct {
        float dx;
        float x;
        bool regular;
    } swipes[] = {{-30, 0, false}, {-50, -step, true}, {30, -step, true}, {50, 0, false}};
    for (const auto& swipe : swipes) {
        engine::PointerEventData start, end;
        start.position = {500, 900};
        end.position = {500 + swipe.dx, 900};
        drag->OnBeginDrag(start);
        drag->OnEndDrag(end);
        // The strip slides to its page, so its position is read only after it has had time to
        // arrive.
        harness.StepSeconds(0.7);
        EXPECT_FLOAT_EQ(strip.anchoredPosition().x, swipe.x) << swipe.dx;
        EXPECT_EQ(drag->mRegularBG->activeSelf(), swipe.regular) << swipe.dx;
        EXPECT_EQ(drag->mVIPBG->activeSelf(), !swipe.regular) << swipe.dx;
    }
}

TEST_F(SpinWheelTest, AUserSpinsTheRegularWheelThenTheVipWheelOnceVipStarts) {
    // Declared before fakeVip, whose function refers to it, so it is destroyed after it. Changing
    // it later changes the answer without a new fake.
    bool vip = false;
    FakeVip fakeVip;
    fakeVip.isVip = [&vip] { return vip; };
    OpenWheel(2);
    Reply(engine::HttpMethod::Post, SPIN_URL, ClaimReply(R"({"section_no":2,"type":"coins","value":10})"));
    FixDraws(Regular(), {5, 1, 0});
    Spin(Regular());
    ASSERT_TRUE(harness.Tap("COLLECT"));
    harness.StepFrames(2);

    // The flag is turned before the home screen is told, so whatever asks during the update
    // already gets the new answer.
    vip = true;
    Home()->OnVIPStatusChanged(true);
    harness.StepFrames(2);
    EXPECT_FALSE(Regular().gameObject().activeSelf());
    ASSERT_TRUE(Vip().gameObject().activeSelf());
    EXPECT_FALSE(Vip().mGetVIPButton->gameObject().activeSelf());
    EXPECT_FALSE(Vip().mDisablePerviewWheelVIP->activeSelf());
    // Both wheels draw on the same spins: 2 at the start, less the one spent on the regular wheel.
    EXPECT_EQ(Vip().mSpinCount->text(), "x1");
    FixDraws(Vip(), {5, 1, 0});
    Spin(Vip());
    ASSERT_TRUE(harness.Tap("COLLECT"));
    harness.StepFrames(2);
    // Both spins stop on index 1, section 2, so the bodies differ only in the VIP flag, the
    // wheel's id and the claim id, which counts on across the wheels.
    EXPECT_EQ(ClaimBodies(), (std::vector<std::string>{R"({"attributes":{"section_no":2,"vip":0,"spin_wheel_id":"reg","claim_id":"spin-1"}})",
                                                       R"({"attributes":{"section_no":2,"vip":1,"spin_wheel_id":"abc","claim_id":"spin-2"}})"}));
    EXPECT_EQ(Vip().mSpinCount->text(), "x0");
    EXPECT_TRUE(Vip().mBuySpinNowButton->gameObject().activeSelf());
    EXPECT_FALSE(Panel()->isSpinning);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(SpinWheelTest, AWonBoxOpensAsTheStoresBoxAndItsEndEndsTheSpin) {
    OpenWheel(3);
    // Works on a copy, so the changed type takes effect only when SetData hands it back to the
    // wheel.
    Spins wheel = Regular().WheelData();
    wheel.spin_wheel_data[0].type = "boxes";
    Regular().SetData(wheel, 3, 150);
    // Read before the spin, because the two packs in the reply are already counted when the box
    // opens.
    const int packs = GameServices::Current().user()->score.packs;
    Reply(engine::HttpMethod::Post, SPIN_URL, ClaimReply(R"({"section_no":1,"type":"coins","value":5,
        "reward_res":{"pack":[{"pack_info":{"_id":"p1"},"pack_ids":["o1"]},{"pack_info":{"_id":"p2"},"pack_ids":["o2"]}]}})"));
    FixDraws(Regular(), {5, 0, 0});
    Spin(Regular());
    EXPECT_NE(engine::GameObject::Find("Box"), nullptr) << "no box opening";
    EXPECT_EQ(GameServices::Current().user()->score.packs, packs + 2);
    EXPECT_TRUE(Panel()->isSpinning);
    // No button is tapped here: the end of the box alone must release the wheel and put in the new
    // segment.
    harness.StepSeconds(5);  // the box ends by itself
    EXPECT_FALSE(Panel()->isSpinning);
    EXPECT_EQ(Labels(Regular())[0], "5 COINS");
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(SpinWheelTest, ACardSegmentTapShowsItsCardInTheAlbumsBigCard) {
    OpenWheel(3);
    Regular().mWheelRewards[7]->TapButtonAction();
    // The big card may take some frames to appear, so the test waits for it and fails with its own
    // message if it never does. A loading spinner still running afterwards would also be a
    // failure.
    ASSERT_TRUE(harness.StepUntil([] { return engine::GameObject::FindObjectOfType<BigCardView>() != nullptr; }, 3))
        << "no big card";
    EXPECT_FALSE(Spinner::Current().IsRunning());
}

}  // namespace
}  // namespace game::testing
