/*
 * Drives the small card tile, the big card view and the showcase list, and checks what they show,
 * send and raise. A test sets replyText, triggers an action directly and then steps frames so the
 * reply can come back before it looks at marks, at the requests counted by SentTo and at the hub
 * events collected in raised. Several tests answer with an error status inside the JSON body, to
 * show which state waits for the server and which changes at once and is put back.
 */
#include "collection/CardViewFixture.h"

#include "src/collection/cards/CardAnimations.h"
#include "src/collection/cards/ShowcaseTableView.h"
#include "src/collection/cards/SmallCardCell.h"
#include "src/ui/art/CardArt.h"
#include "src/core/services/CardMarkEvents.h"

#include "engine/resources/Resources.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

using CardViewsTest = CardViewTest;

// Each row builds a card in one state and lists which marks its tile must show. A fresh tile is
// made per row, so no mark can carry over from the row before.
TEST_F(CardViewsTest, TileMarksFollowTheCardState) {
    struct Case {
        const char* name;
        Card card;
        bool count, isNew, lock, overlay, vault, special, unlimited;
        const char* countText;
        const char* lockGlyph;  // null: the icon is not looked at
    };
    Card three = Owned("c1");
    three.card_count = 3;
    Card fresh = Owned("c2");
    fresh.created_date_time = "2024-09-10T18:26:40Z";  // two hours before now
    Card old = Owned("c3");
    // Fifty hours before now, against two hours for the fresh card, so the NEW mark must run out
    // somewhere between those ages.
    old.created_date_time = "2024-09-08T18:26:40Z";
    Card auctioned = Owned("c4");
    auctioned.card_count = 2;
    // The lock sits in the map from copy id to reason while lock_status is left alone; the tile
    // must still show the lock, with the auction glyph.
    auctioned.locked_card_ids = {{"c4", "auction"}};
    Card noneLock = Owned("c5");
    noneLock.lock_status = true;
    // A reason of none still counts as locked because lock_status is set; the tile falls back to
    // the plain lock glyph.
    noneLock.locked_under = "none";
    Card gold = Owned("c6");
    gold.card_type = "Gold";
    Card holo = Owned("c7");
    holo.card_type = "Holo";
    // A limit of 99999 stands for unlimited: this insert gets the unlimited frame, where the gold
    // one with its ordinary limit gets the special frame.
    holo.card_limit = "99999";
    holo.keep_safe_card_ids = {"c7"};
    Card lacking = Owned("");
    lacking.haveIt = false;
    lacking.is_video = true;
    const std::vector<Case> cases = {
        {"three copies", three, true, false, false, false, false, false, false, "3", nullptr},
        {"two hours old", fresh, false, true, false, false, false, false, false, "", nullptr},
        {"two days old", old, false, false, false, false, false, false, false, "", nullptr},
        {"row locked by an auction", auctioned, true, false, true, false, false, false, false, "2", art::glyph::Auction},
        {"single copy locked under none", noneLock, false, false, true, false, false, false, false, "", art::glyph::Lock},
        {"limited insert", gold, false, false, false, false, false, true, false, "", nullptr},
        {"vaulted open insert", holo, false, false, false, false, true, false, true, "", nullptr},
        {"not owned", lacking, false, false, false, true, false, false, false, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* tile = engine::Resources::Instantiate(SmallCardCell::TEMPLATE_PATH)->GetComponent<SmallCardCell>();
        ASSERT_NE(tile, nullptr);
        tile->LoadNew(c.card, 0, true, nullptr, nullptr);
        EXPECT_EQ(tile->countPanel->activeSelf(), c.count);
        EXPECT_EQ(tile->newPanel->activeSelf(), c.isNew);
        EXPECT_EQ(tile->lockPanel->activeSelf(), c.lock);
        EXPECT_EQ(tile->overlayPanel->activeSelf(), c.overlay);
        EXPECT_EQ(tile->vaultPanel->activeSelf(), c.vault);
        EXPECT_EQ(tile->specialFrame->activeSelf(), c.special);
        EXPECT_EQ(tile->unlimitedFrame->activeSelf(), c.unlimited);
        // The text is compared just where the count panel shows; a single copy has no panel, so
        // its row leaves the expected text empty.
        if (c.count) {
            EXPECT_EQ(tile->countText->text(), c.countText);
        }
        if (c.lockGlyph) {
            EXPECT_EQ(tile->lockIcon->text(), c.lockGlyph);
        }
        EXPECT_FALSE(tile->buyPackView->activeSelf());
        engine::Destroy(tile->gameObject());
    }
    Frames(1);
}

TEST_F(CardViewsTest, ANotOwnedCardShowsItsNameLargeAndTheVideoIconAside) {
    Card card = Owned("");
    card.haveIt = false;
    card.is_video = true;
    auto* tile = engine::Resources::Instantiate(SmallCardCell::TEMPLATE_PATH)->GetComponent<SmallCardCell>();
    tile->LoadNew(card, 0, true, nullptr, nullptr);
    EXPECT_EQ(tile->upperNameText->text(), "SAM REED");
    EXPECT_EQ(tile->videoIcon->transform().anchoredPosition().x, 110);
    EXPECT_EQ(tile->videoIcon->transform().anchoredPosition().y, 165);

    // The dummy goes into the tile that has just shown a card not owned, so this also proves that
    // LoadNew clears the overlay and the name left by the previous card.
    Card dummy;
    dummy.isDummy = true;
    dummy.card_name = "BUY PACK";
    tile->LoadNew(dummy, 0, true, nullptr, nullptr);
    EXPECT_TRUE(tile->buyPackView->activeSelf());
    EXPECT_FALSE(tile->overlayPanel->activeSelf());
    EXPECT_FALSE(tile->ratingBadges->activeSelf());
    EXPECT_EQ(tile->nameText->text(), "");
}

// Both buttons send a PUT for the copy's card id, and the view's flags and the hub events follow.
// The vault button is a toggle, so pressing it again later sends a DELETE.
TEST_F(CardViewsTest, ShowcaseAndVaultButtonsSendTheCopyAndRaiseTheHubEvents) {
    BigCardView& view = Open(Owned("c1"));
    EXPECT_EQ(view.centreCounter->text(), "17/250");
    EXPECT_EQ(view.globalCounter->text(), "250");
    ASSERT_TRUE(view.isTapAllowed);

    view.ShowcaseButtonAction();
    view.KeepsafeButtonAction();
    view.KeepsafeButtonAction();  // in flight: ignored
    Frames(4);
    EXPECT_EQ(SentTo(std::string("PUT ") + COINS + "/user-inventory/showcase/cards/c1"), 1);
    EXPECT_EQ(SentTo(std::string("PUT ") + COINS + "/user-inventory/keepsafe/cards/c1"), 1);
    // One vault event for two presses: the second press came before any frame had run, while the
    // first request was still open.
    EXPECT_EQ(raised, (std::vector<std::string>{"showcase 1 c1", "vault 1 c1"}));
    EXPECT_TRUE(view.isShowcase);
    EXPECT_TRUE(view.isKeepSafe);
    EXPECT_FALSE(view.tradeButton->gameObject().activeSelf());  // a vaulted copy cannot be traded

    // The first request has been answered by now, so this press is accepted; taking the copy out
    // of the vault brings the trade button back.
    view.KeepsafeButtonAction();
    Frames(4);
    EXPECT_EQ(SentTo(std::string("DELETE ") + COINS + "/user-inventory/keepsafe/cards/c1"), 1);
    EXPECT_EQ(raised.back(), "vault 0 c1");
    EXPECT_TRUE(view.tradeButton->gameObject().activeSelf());
}

// The limit decides the centre and global pills, ownership alone decides the owned pill. A card
// with limit 250 that is not owned therefore shows the first two and hides the third.
TEST_F(CardViewsTest, CounterPillsShowOnlyWithAValueAndNameIt) {
    struct Case {
        const char* name;
        const char* limit;
        bool owned;
        bool centre, global, ownedPill;
    };
    const Case cases[] = {
        {"limited and owned", "250", true, true, true, true},
        {"unlimited and owned", "99999", true, false, false, true},
        {"limited, not owned", "250", false, true, true, false},
        {"unlimited, not owned", "99999", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Card card = Owned("c1");
        card.card_limit = c.limit;
        card.haveIt = c.owned;
        BigCardView& view = Open(card, true);
        // The counter is a text inside its pill, so the check goes to the parent: hiding the text
        // alone would leave an empty pill on screen.
        EXPECT_EQ(view.centreCounter->gameObject().parent()->activeInHierarchy(), c.centre);
        EXPECT_EQ(view.globalCounter->gameObject().parent()->activeInHierarchy(), c.global);
        EXPECT_EQ(view.ownedCounter->gameObject().parent()->activeInHierarchy(), c.ownedPill);
        EXPECT_EQ(view.ownedCounter->gameObject().parent()->FindChild("Caption")->GetComponent<engine::Text>()->text(), "OWNED");
        EXPECT_EQ(view.globalCounter->gameObject().parent()->FindChild("Caption")->GetComponent<engine::Text>()->text(), "LIMIT");
        engine::Destroy(view.gameObject());
        Frames(1);
    }
}

// The second argument of Open hides the bottom bar. The checks use activeInHierarchy because it
// also takes the ancestors into account, so a button counts as hidden when the bar that holds it
// is off.
TEST_F(CardViewsTest, AHiddenBarTakesTheShowcaseAndVaultButtonsWithIt) {
    BigCardView& shown = Open(Owned("c1"));
    EXPECT_TRUE(shown.showcaseImage->gameObject().activeInHierarchy());
    EXPECT_TRUE(shown.keepSafeImage->gameObject().activeInHierarchy());
    BigCardView& hidden = Open(Owned("c2"), true);
    EXPECT_FALSE(hidden.showcaseImage->gameObject().activeInHierarchy());
    EXPECT_FALSE(hidden.keepSafeImage->gameObject().activeInHierarchy());
    EXPECT_FALSE(hidden.tradeButton->gameObject().activeInHierarchy());
}

TEST_F(CardViewsTest, ARefusedVaultChangeLeavesTheMarks) {
    BigCardView& view = Open(Owned("c1"));
    replyText = R"({"status":500,"message":"no"})";
    view.KeepsafeButtonAction();
    Frames(4);
    EXPECT_FALSE(view.isKeepSafe);
    // The flag that blocks a second press must be cleared on failure too, or the button would stay
    // dead after one refusal.
    EXPECT_FALSE(view.keepsafe_buttontapped);
    // The vault event is raised after a successful reply, not on the press, so a refusal has
    // nothing to take back.
    EXPECT_TRUE(raised.empty());
}

// The wish list works the other way round from the vault: the star and the event change on the
// press, and a refusal reverses both.
TEST_F(CardViewsTest, ARefusedWishListChangePutsTheStarBack) {
    Card card = Owned("");
    card.haveIt = false;
    BigCardView& view = Open(card);
    ASSERT_TRUE(view.wishListInactive->activeSelf());
    replyText = R"({"status":500,"message":"no"})";
    view.BookMarkButtonAction();
    // No frame has run since the press, so the star is lit before any reply was handled.
    EXPECT_TRUE(view.wishListActive->activeSelf());
    Frames(4);
    EXPECT_EQ(SentTo(std::string("POST ") + COINS + "/user/wishlist/m7"), 1);
    EXPECT_FALSE(view.item.wishIt);
    EXPECT_TRUE(view.wishListInactive->activeSelf());
    EXPECT_FALSE(view.wishListActive->activeSelf());
    // Listeners hear the change and then its reversal, which keeps other views in step with the
    // star.
    EXPECT_EQ(raised, (std::vector<std::string>{"wish 1 m7", "wish 0 m7"}));

    replyText = R"({"status":200,"message":"ok"})";
    view.BookMarkButtonAction();
    Frames(4);
    EXPECT_TRUE(view.item.wishIt);
    EXPECT_TRUE(view.wishListActive->activeSelf());
}

TEST_F(CardViewsTest, FlipFetchesTheBackOnceAndCloseDestroysTheView) {
    replyText = R"({"status":200,"message":"ok","timestamp":0,"data":{"playerPosition":"QB","game":{"attempts":31},"season":{"attempts":402}}})";
    BigCardView& view = Open(Owned("c1"));
    // A watching reference: it turns false once the view is destroyed, which the last check relies
    // on.
    engine::Ref<BigCardView> ref(&view);
    view.TapAction();
    EXPECT_TRUE(view.animator->IsInState(CardAnimations::FLIP_TO_BACK));
    harness.StepSeconds(0.6);
    EXPECT_TRUE(view.backObject->activeSelf());
    EXPECT_FALSE(view.frontObject->activeSelf());
    // The first back line takes its label from the player position and its number from the reply:
    // QB with 31 attempts gives PASS ATT 31.
    EXPECT_EQ(view.cardBackView->gameInfo[0]->text(), "PASS ATT 31");
    EXPECT_EQ(view.cardBackView->seasonInfo[0]->text(), "PASS ATT 402");
    view.TapAction();
    harness.StepSeconds(0.6);
    EXPECT_TRUE(view.frontObject->activeSelf());
    // The third tap shows the back a second time; the request count below stays at 1 because the
    // details are kept from the first flip.
    view.TapAction();
    harness.StepSeconds(0.6);
    EXPECT_EQ(SentTo("/api/cardback/details?cardId=m7"), 1);

    view.CloseAction();
    EXPECT_TRUE(view.animator->IsInState(CardAnimations::NORMAL_END) || view.animator->GetCurrentStateName() == CardAnimations::SHOWN);
    harness.StepSeconds(1);
    EXPECT_FALSE(ref);
}

TEST_F(CardViewsTest, ALockedOwnedCopyFromAnAlbumListShowsNoTradeOrBuyButton) {
    Card card = Owned("c1");
    card.lock_status = true;
    card.locked_under = "trade";
    BigCardView& view = Open(card);
    EXPECT_FALSE(view.tradeButton->gameObject().activeSelf());
    EXPECT_FALSE(view.buyPackButton->gameObject().activeSelf());
    EXPECT_FALSE(view.barBackground->activeSelf());
    // The label is still set for an owned copy although the button itself is hidden.
    EXPECT_EQ(view.buyPackText->text(), "AUCTION");
}

// The page number moves on after a good reply only. The first call fails and leaves page at 0, so
// the second asks for p=1 again, which makes two requests for that page.
TEST_F(CardViewsTest, AFailedShowcasePageIsAskedForAgain) {
    auto& object = engine::GameObject::Create("Showcase");
    auto& showcase = object.AddComponent<ShowcaseTableView>();
    showcase.SetData({Owned("c1")});
    // The HTTP status is good and the failure is in the body's status field, so the list has to
    // read the body to notice it.
    replyStatus = 200;
    replyText = R"({"status":500,"message":"busy"})";
    showcase.OnAPICall();
    Frames(4);
    EXPECT_EQ(showcase.page, 0);
    replyText = R"({"status":200,"message":"ok","data":[{"card_id":"c2"}]})";
    showcase.OnAPICall();
    Frames(4);
    EXPECT_EQ(SentTo(std::string("GET ") + COINS + "/user-inventory/showcase/cards?p=1&l=60&keyword="), 2);
    ASSERT_EQ(showcase.UserCards.size(), 2u);
    EXPECT_EQ(showcase.UserCards[1].card_id, "c2");
    // An empty page marks the end of the list; the call after it must send nothing, hence no
    // request for p=3.
    replyText = R"({"status":200,"message":"ok","data":[]})";
    showcase.OnAPICall();
    Frames(4);
    EXPECT_TRUE(showcase.no_more_cards);
    showcase.OnAPICall();
    Frames(4);
    EXPECT_EQ(SentTo("/user-inventory/showcase/cards?p=3"), 0);

    // A separately built card with the same id is enough to drop the entry from the list when the
    // event reports it as no longer showcased.
    Card removed = Owned("c1");
    CardMarkEvents::Current().ShowcaseAction.Raise(false, removed);
    ASSERT_EQ(showcase.UserCards.size(), 1u);
    EXPECT_EQ(showcase.UserCards[0].card_id, "c2");
}

}  // namespace
}  // namespace game::testing
