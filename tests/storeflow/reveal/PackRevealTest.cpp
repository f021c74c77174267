/*
 * Runs the pack-opening reveal from the dealing of its cards until the reveal object is gone. The
 * fixture tests put the reveal on the top canvas with a list of cards, step the engine until
 * swiping is allowed, then swipe, tap or skip and read the views and panel texts. A finished
 * reveal destroys itself, so an emptied reference is the sign of the end, after which the callback
 * count and the granted VIP time are checked. The last test needs no scene and checks the position
 * arithmetic by itself.
 */
#include "store/StorePurchaseFixture.h"
#include "common/FakeOffers.h"

#include "src/core/navigation/SceneHandler.h"
#include "src/store/reveal/RevealStack.h"
#include "src/store/reveal/StoreCardView.h"
#include "src/store/reveal/StorePackAnimationHandler.h"

#include "engine/device/DeviceFolders.h"
#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// The defaults make a card without a real limit: with "99999" the rarity panel leaves its counts
// blank. A limited card needs a smaller limit, such as 500, together with its serial number and
// the user's count. The meta id is built from the name, so a test can recognise the card in a
// request.
Card MakeCard(const std::string& name, const std::string& type = "base", const std::string& limit = "99999",
              int serial = 0, int count = 0) {
    Card card;
    card._id = name;
    card.card_name = name;
    card.card_meta_id = "meta-" + name;
    card.card_type = type;
    card.card_limit = limit;
    card.card_serial_number = serial;
    card.card_count = count;
    return card;
}

// Names run C0, C1, C2 in dealing order, so a name also tells a card's index in the pack.
std::vector<Card> Cards(int count) {
    std::vector<Card> cards;
    for (int i = 0; i < count; ++i) cards.push_back(MakeCard("C" + std::to_string(i)));
    return cards;
}

class PackRevealTest : public StorePurchaseTest {
protected:
    PackRevealTest() : StorePurchaseTest(100) {
    }

    // The time is given in seconds, and packId is the prefix of the picture files that belong to
    // this pack. The callback captures the fixture and counts its runs, so the fixture has to
    // outlive the reveal.
    StorePackAnimationHandler& Start(std::vector<Card> cards, int expireTime = 0, const std::string& packId = "p9") {
        engine::GameObject* object = engine::Resources::Instantiate(StorePackAnimationHandler::PATH, hub->GetSceneHandler()->topCanvas.get());
        reveal = object->GetComponent<StorePackAnimationHandler>();
        reveal->SetPackImages(nullptr, nullptr, std::move(cards), "Purchase", expireTime, false, [this] { ++callbacks; },
                              nullptr, packId);
        return *reveal;
    }
    bool Gone() const { return !reveal; }
    // Also true when the reveal has ended, because the last swipe never allows another one. A test
    // that goes on to use the reveal must know that it still exists.
    [[nodiscard]] bool CardsOut() {
        return harness.StepUntil([&] { return Gone() || reveal->swipeDirectionHelper->allowSwiping; }, 10);
    }
    // A swipe on the reveal, then the slide to its end.
    void Swipe() {
        engine::PointerEventData data;
        reveal->swipeDirectionHelper->OnBeginDrag(data);
        reveal->swipeDirectionHelper->OnEndDrag(data);
        // Waiting here means the next swipe cannot fall into the running slide, where it would be
        // ignored. The reveal must still exist when Swipe is called, since the helper is reached
        // through it.
        ASSERT_TRUE(CardsOut());
    }
    // The view holding the card named name, and its position.
    std::optional<int> PositionOf(const std::string& name) const {
        // Hidden views are passed over, so nullopt means that the card has not been dealt yet or
        // has already been swiped away.
        for (const auto& view : reveal->mCards)
            if (view && view->gameObject().activeSelf() && view->Item && view->Item->card_name == name) return view->mPositionIndex;
        return std::nullopt;
    }
    int ShownViews() const {
        int shown = 0;
        for (const auto& view : reveal->mCards) shown += view && view->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }
    // An empty string stands for no current card, or for a view that holds none.
    std::string Front() const { return reveal->mCurrentCard && reveal->mCurrentCard->Item ? reveal->mCurrentCard->Item->card_name : ""; }

    engine::Ref<StorePackAnimationHandler> reveal;
    FakeVip vip;
    // Another name for the list kept by the fake, so vip has to be declared before it.
    std::vector<RemainingTime>& granted = vip.started;
    int callbacks = 0;
};

// Three cards fit into the views at once, so the position of each equals its index in the pack.
// The callback count is still 0 after two swipes, which shows that it belongs to the end of the
// reveal and not to a swipe.
TEST_F(PackRevealTest, AThreeCardPackShowsThreeViewsAndEndsAfterTheThirdSwipe) {
    Start(Cards(3));
    ASSERT_TRUE(CardsOut());
    ASSERT_FALSE(Gone());
    EXPECT_EQ(ShownViews(), 3);
    EXPECT_EQ(Front(), "C0");
    EXPECT_EQ(PositionOf("C1"), 1);
    EXPECT_EQ(PositionOf("C2"), 2);
    Swipe();
    EXPECT_EQ(Front(), "C1");
    EXPECT_EQ(reveal->cardNameText->text(), "C1");
    Swipe();
    EXPECT_EQ(Front(), "C2");
    EXPECT_EQ(callbacks, 0);
    Swipe();
    EXPECT_TRUE(harness.StepUntil([&] { return Gone(); }, 5));
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(granted.empty());  // no VIP time with this pack
}

// There are five views, so C5 and C6 wait for a view to come free. The first swipe moves C1 from 1
// to the front and C3 from 3 to 1, and the view that held C0 goes to 3 with C5. The second does
// the same on the other side: C2 goes from 2 to the front, C4 from 4 to 2, and the freed view
// takes C6 to 4.
TEST_F(PackRevealTest, ASevenCardPackDealsTheSixthAndSeventhIntoTheFreedViewsInTurn) {
    Start(Cards(7));
    ASSERT_TRUE(CardsOut());
    EXPECT_EQ(ShownViews(), 5);
    EXPECT_EQ(PositionOf("C5"), std::nullopt);
    Swipe();
    EXPECT_EQ(Front(), "C1");
    EXPECT_EQ(PositionOf("C5"), 3);
    EXPECT_EQ(PositionOf("C3"), 1);
    EXPECT_EQ(PositionOf("C2"), 2);
    Swipe();
    EXPECT_EQ(Front(), "C2");
    EXPECT_EQ(PositionOf("C6"), 4);
    EXPECT_EQ(PositionOf("C4"), 2);
    // Two swipes are done, and these four bring C6 to the front as the last card. The seventh
    // swipe then ends the reveal.
    for (int i = 2; i < 6; ++i) Swipe();
    EXPECT_EQ(Front(), "C6");
    EXPECT_EQ(ShownViews(), 1);
    Swipe();
    EXPECT_TRUE(harness.StepUntil([&] { return Gone(); }, 5));
}

// The label depends on both type and limit: a limited base card is "BASE LIMITED", a limited
// insert "SUPER RARE CARD" and an unlimited insert "RARE CARD". The trigger follows the change
// from one front card to the next, so the order of the four cards matters.
TEST_F(PackRevealTest, TheRarityPanelNamesTheFrontCardsKindAndCounts) {
    Start({MakeCard("BL", "base", "500", 12, 2), MakeCard("LI", "insert", "250", 7, 1), MakeCard("BASE"),
           MakeCard("UI", "insert")});
    ASSERT_TRUE(CardsOut());
    EXPECT_EQ(reveal->mTextRarityType->text(), "BASE LIMITED");
    EXPECT_EQ(reveal->mTextUserCount->text(), "2");
    EXPECT_EQ(reveal->mTextGlobalCount->text(), "500");
    EXPECT_EQ(reveal->mTextRarityCount->text(), "12/500");
    EXPECT_EQ(reveal->lastTrigger, "NormalToLimitedInsert");
    Swipe();
    EXPECT_EQ(reveal->mTextRarityType->text(), "SUPER RARE CARD");
    EXPECT_EQ(reveal->mTextRarityCount->text(), "7/250");
    EXPECT_EQ(reveal->lastTrigger, "NormalToLimitedInsert");
    Swipe();
    EXPECT_EQ(reveal->mTextUserCount->text(), "");
    EXPECT_EQ(reveal->mTextRarityCount->text(), "");
    EXPECT_EQ(reveal->lastTrigger, "SpecialToNormal");
    Swipe();
    EXPECT_EQ(reveal->mTextRarityType->text(), "RARE CARD");
    EXPECT_EQ(reveal->lastTrigger, "NormalToInsert");
}

// 48 * 3600 seconds must arrive as 2 days and 0 hours, not as 48 hours. The list is checked while
// the card is still out, to show that nothing is granted early.
TEST_F(PackRevealTest, TheVIPHoursAreGrantedOnlyWhenTheRevealEnds) {
    Start(Cards(1), 48 * 3600);
    ASSERT_TRUE(CardsOut());
    EXPECT_TRUE(granted.empty());
    Swipe();
    ASSERT_TRUE(harness.StepUntil([&] { return Gone(); }, 5));
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].dd, 2);
    EXPECT_EQ(granted[0].h, 0);
}

TEST_F(PackRevealTest, ARevealWithoutCardsEndsAtOnceAndRunsItsCallbackOnce) {
    Start({}, 3600);
    EXPECT_TRUE(harness.StepUntil([&] { return Gone(); }, 3));
    // Stepping on after the end would expose a callback or a grant that runs a second time.
    harness.StepSeconds(3);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(granted.size(), 1u);
}

TEST_F(PackRevealTest, SkipEndsTheRevealBeforeTheLastCard) {
    Start(Cards(4));
    ASSERT_TRUE(CardsOut());
    reveal->skipTap->onClick.Raise();
    EXPECT_TRUE(harness.StepUntil([&] { return Gone(); }, 3));
    EXPECT_EQ(callbacks, 1);
}

// Both ways in are tried while the cards are still coming out: the drag through the helper and the
// direct call to slide. C0 must still be in front afterwards.
TEST_F(PackRevealTest, ASwipeBeforeTheCardsAreOutDoesNothing) {
    Start(Cards(2));
    Frames(2);
    engine::PointerEventData data;
    reveal->swipeDirectionHelper->OnBeginDrag(data);
    reveal->swipeDirectionHelper->OnEndDrag(data);
    reveal->SlideDownCurrentCard();
    ASSERT_TRUE(CardsOut());
    EXPECT_EQ(reveal->mTotalCardsCount, 0);
    EXPECT_EQ(Front(), "C0");
}

TEST_F(PackRevealTest, TappingTheFrontCardTwiceFlipsItToItsBackAndAgainAndFetchesTheBackOnce) {
    Start(Cards(2));
    ASSERT_TRUE(CardsOut());
    // The reference stays good for the whole test because no swipe moves this view on. The state
    // name is read right after the tap, while isFlipped and the two sides are read half a second
    // later, when the flip is over.
    StoreCardView& front = *reveal->mCurrentCard;
    reveal->TapCurrentCard();
    EXPECT_EQ(front.cardAnimator->GetCurrentStateName(), StoreCardView::FLIP_TO_BACK);
    harness.StepSeconds(0.5);
    EXPECT_TRUE(front.isFlipped);
    EXPECT_TRUE(front.backObject->activeSelf());
    EXPECT_FALSE(front.frontObject->activeSelf());
    reveal->TapCurrentCard();
    EXPECT_EQ(front.cardAnimator->GetCurrentStateName(), StoreCardView::FLIP_TO_FRONT);
    harness.StepSeconds(0.5);
    EXPECT_FALSE(front.isFlipped);
    EXPECT_TRUE(front.frontObject->activeSelf());
    int asked = 0;
    // Matches part of the address, so other parameters do not matter. Turning back to the front
    // must not ask for the picture again.
    for (const auto& url : RequestedUrls()) asked += url.find("cardback/details?cardId=meta-C0") != std::string::npos ? 1 : 0;
    EXPECT_EQ(asked, 2 - 1);
}

TEST_F(PackRevealTest, TheOpeningsEndDeletesOnlyThisRevealsPackPictures) {
    const std::filesystem::path folder = engine::DeviceFolders::TemporaryCache() + "/PackImages";
    std::filesystem::create_directories(folder);
    // The files have to exist before the reveal starts. Two carry the prefix p9 of this pack, and
    // the third belongs to another pack and must survive.
    for (const char* name : {"p9_b", "p9_t", "other_b"}) std::ofstream(folder / name) << "png";
    Start(Cards(2), 0, "p9");
    ASSERT_TRUE(CardsOut());
    harness.StepSeconds(1);
    EXPECT_FALSE(Exists(folder / "p9_b"));
    EXPECT_FALSE(Exists(folder / "p9_t"));
    EXPECT_TRUE(Exists(folder / "other_b"));
}

TEST(RevealStackTest, TheFreedViewsAlternateBetweenTheTwoSideStacks) {
    struct Case {
        int position;
        bool odd;
        int next;
    };
    // On an odd turn the views at 3 and 1 move up, the front one drops to 3, and 2 and 4 stay. On
    // an even turn 4 and 2 move up, the front one drops to 4, and 1 and 3 stay. DealPosition
    // agrees with this: card 5 goes to 3 and card 6 to 4.
    for (const Case& c : std::vector<Case>{{3, true, 1}, {1, true, 0}, {0, true, 3}, {2, true, 2}, {4, true, 4},
                                           {4, false, 2}, {2, false, 0}, {0, false, 4}, {1, false, 1}, {3, false, 3}})
        EXPECT_EQ(RevealStack::NextPosition(c.position, c.odd), c.next) << c.position << (c.odd ? " odd" : " even");
    EXPECT_EQ(RevealStack::DealPosition(5), 3);
    EXPECT_EQ(RevealStack::DealPosition(6), 4);
    EXPECT_EQ(RevealStack::SortingOrder(0), 6);
    EXPECT_EQ(RevealStack::SortingOrder(4), 2);
}

}  // namespace
}  // namespace game::testing
