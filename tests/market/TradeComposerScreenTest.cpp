/*
 * Runs the trade composer, its card pickers, the confirm pop-up and the tutorial from their
 * templates, with a card source that answers inside the call. The fixture offers that source
 * through the feature registry and clears the tutorial's keys, so a test starts with no step done.
 * Composer tests create the screen, initialize it for a new trade or an offer, press rows, slots
 * or tabs, and then read the slot strip and the badges. Pop-up tests leave the composer out and
 * read the pop-up's texts, its layout or the request it sends.
 */
#include "common/MarkupName.h"
#include "market/FakeCopyList.h"
#include "market/MarketScreenFixture.h"

#include "src/core/GameServices.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/ScreenOffers.h"
#include "src/market/TradeConfirmPopupHandler.h"
#include "src/market/TradeTutorialController.h"
#include "src/market/compose/CardFlight.h"
#include "src/market/compose/CardsTableView.h"
#include "src/market/compose/ComposeRules.h"
#include "src/market/compose/TradeCreateViewController.h"
#include "src/market/trade/TCCardCell.h"
#include "src/market/trade/TradeTemplates.h"

#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace game::testing {
namespace {

// Answers at once: two albums, the user's cards (two copies of m1) and the partner's.
struct Cards : TradeCardSource {
    // One entry for a card request, in the order they came: "user:" with the page, "friend:" with
    // the partner's id, or "need". Album requests are not logged.
    std::vector<std::string> asked;
    std::vector<FilterBody> bodies;
    // Empty unless a test fills it, which has to happen before the composer is initialized,
    // because that is when the albums are asked for.
    std::vector<Album> albums;
    void Albums(std::function<void(std::vector<Album>)> done) override { done(albums); }
    void UserCards(FilterBody body, int page, CardsReply done) override {
        asked.push_back("user:" + std::to_string(page));
        bodies.push_back(body);
        // Copies a and b share m1 and stack into one row, so these four copies make three rows: a
        // with b, then c, then d. The search keyword of the request is handed back with the reply.
        done(true, {Copy("a", "m1"), Copy("b", "m1"), Copy("c", "m2"), Copy("d", "m3")}, body.attributes.keyword, false);
    }
    void FriendCards(FilterBody body, const std::string& friendId, int, CardsReply done) override {
        asked.push_back("friend:" + friendId);
        done(true, {Copy("p1", "m7"), Copy("p2", "m8")}, body.attributes.keyword, false);
    }
    void NeedCards(CardBody, const std::string&, int, MetaReply done) override {
        asked.push_back("need");
        done(true, {}, "", false);
    }
};

struct ComposerTest : MarketScreenTest {
    ComposerTest() {
        FeatureRegistry::Current().Offer<TradeCardSource>(cards, "test");
        // Preferences are reached through one shared instance, so a key written by an earlier test
        // would make the tutorial count as done. The names ending in _a are those of the arena
        // mode.
        for (const char* key : {"CardSelect", "CardSelect_a", "CardConfirm", "CardConfirm_a"}) engine::Preferences::Instance().DeleteKey(key);
    }
    ~ComposerTest() override {
        // Done in the destructor body, while the member cards is still alive.
        FeatureRegistry::Current().Withdraw<TradeCardSource>(cards);
    }
    TradeCreateViewController& Composer() {
        // The composer comes back without being initialized, so a test can still set the
        // tutorial's mode or look up parts before anything is asked for.
        engine::GameObject* screen = engine::Resources::Instantiate(TradeComposer::TEMPLATE_PATH);
        return *screen->GetComponent<TradeCreateViewController>();
    }
    // Writes the strip as one text, with a dash for an empty slot. Ids of one letter keep position
    // and slot number the same: in "a-c------" slot 1 is free.
    static std::string Slots(const TradeCreateViewController& composer) {
        std::string shown;
        for (const auto& slot : composer.selectedCardCells) shown += slot->CardItem() ? slot->CardItem()->card_id : "-";
        return shown;
    }
    Cards cards;
};

TEST_F(ComposerTest, AnOpenTradeWaitsForTheNewestAlbumAndPlacesPicksInTheFirstFreeSlot) {
    cards.albums.resize(2);
    cards.albums[0].album_name = "2023";
    cards.albums[1].album_name = "2024";
    auto& composer = Composer();
    composer.InitializeNew(std::nullopt, ETradeType::open);
    // A single request proves the wait: asking before the albums were known would have left an
    // extra entry without the album name.
    ASSERT_EQ(cards.asked, std::vector<std::string>{"user:0"});
    EXPECT_EQ(cards.bodies[0].attributes.albumNames, std::vector<std::string>{"2024"});
    EXPECT_EQ(cards.albums[0].album_name, "2023") << "the shared list keeps its order";
    EXPECT_EQ(composer.proposedCardsBadge->text(), "0/9");
    EXPECT_EQ(composer.preferredCardsBadge->text(), "0/9");
    // The hint is on show while nothing is picked and goes away with the first cards.
    EXPECT_TRUE(composer.maxCardsTextBg->activeSelf());
    CardsTableView& give = *composer.haveCardsTableView;
    ASSERT_EQ(give.Picker().Rows().size(), 3u);
    give.OnTradeButton(0);  // the stacked row gives its first copy, then its second
    give.OnTradeButton(0);
    give.OnTradeButton(1);
    EXPECT_EQ(Slots(composer), "abc------");
    EXPECT_EQ(composer.proposedCardsBadge->text(), "3/9");
    EXPECT_FALSE(composer.maxCardsTextBg->activeSelf());
    // Taking b out of slot 1 leaves a hole: c stays in slot 2 and does not move up.
    composer.OnSlotTap(1);
    composer.OnSlotTap(7);  // empty: nothing
    EXPECT_EQ(Slots(composer), "a-c------");
    EXPECT_EQ(composer.proposedCardsBadge->text(), "2/9");
    // Row 2 is card d. It goes into slot 1, the first free one, and so stands before c although it
    // was picked after it.
    give.OnTradeButton(2);
    EXPECT_EQ(Slots(composer), "adc------") << "the gap takes the next card";
    // Coming back to the give side fills the strip anew in the order of picking. After b was taken
    // out that order is a, c, d, so d loses the gap it had filled and "adc" becomes "acd".
    composer.OnRightPanelClickAction(true);
    composer.OnLeftPanelClickAction(true);
    EXPECT_EQ(Slots(composer), "acd------") << "a tab switch closes the gaps";
}

TEST_F(ComposerTest, AStackedRowOpensItsCopiesAndTheCopyPressedIsTheOnePicked) {
    // With a copy list present, pressing a stacked row opens the list. Without one, as in the test
    // before, the row gives out its copies by itself.
    FakeCopyList list;
    auto& composer = Composer();
    composer.InitializeNew(std::nullopt, ETradeType::open);
    CardsTableView& give = *composer.haveCardsTableView;
    give.OnTradeButton(0);
    ASSERT_EQ(list.opened, 1);
    EXPECT_EQ(list.module, CardCopyList::TRADE);
    EXPECT_EQ(list.Marks(), "a b ");
    EXPECT_EQ(Slots(composer), "---------") << "opening the list picks nothing";
    // The second copy is pressed on purpose: picking simply the first free copy would put a into
    // the slot.
    list.Press(1);
    EXPECT_EQ(Slots(composer), "b--------");
    EXPECT_EQ(composer.proposedCardsBadge->text(), "1/9");
    // Tells the picker that the list has closed, as the list would do itself, before the row is
    // used again.
    list.picker.closed();
    give.OnTradeButton(1);  // a single card is picked at once
    EXPECT_EQ(list.opened, 1);
    give.OnTradeButton(0);
    ASSERT_EQ(list.opened, 2);
    EXPECT_EQ(list.Marks(), "a b* ") << "the picked copy is marked when the list opens again";
    // Pressing a marked copy gives it back. Slot 0 becomes free and c stays in slot 1, so the
    // press on a that follows lands in slot 0 again.
    list.Press(1);
    EXPECT_EQ(Slots(composer), "-c-------") << "taken back";
    list.Press(0);
    EXPECT_EQ(Slots(composer), "ac-------");
    EXPECT_EQ(composer.proposedCardsBadge->text(), "2/9");
}

TEST_F(ComposerTest, APickFliesIntoItsSlotAndTheStripGlidesToTheFifthSlotsRow) {
    cards.albums.resize(1);
    auto& composer = Composer();
    composer.InitializeNew(std::nullopt, ETradeType::open);
    CardsTableView& give = *composer.haveCardsTableView;
    // The slot belongs to the card at once, but its picture stays hidden while a moving copy is on
    // its way, so the card is not seen twice.
    give.OnTradeButton(1);
    ASSERT_TRUE(composer.gameObject().FindChild("MovableObject"));
    EXPECT_FALSE(composer.selectedCardCells[0]->gameObject().FindChild("Picture")->activeSelf());
    // Long enough for the flight to end; the moving object must then be gone and the slot's own
    // picture back.
    Frames(40);
    EXPECT_FALSE(composer.gameObject().FindChild("MovableObject")) << "the flight ends after 0.5 s";
    EXPECT_TRUE(composer.selectedCardCells[0]->gameObject().FindChild("Picture")->activeSelf());
    // With c already in slot 0, these three presses add a, b and d, so the next pick is the fifth.
    give.OnTradeButton(0);
    give.OnTradeButton(0);
    give.OnTradeButton(2);
    auto& strip = composer.selectCardsTableViewContent->transform();
    // The height is set by hand to three rows, which gives the strip room to scroll.
    strip.SetSizeDelta({strip.sizeDelta().x, 3 * TradeCreateViewController::SLOT_ROW_HEIGHT});
    // Puts a different list behind the grid, so row 0 is now card e. The picks belong to the
    // composer and not to the listed rows, so they outlast the change.
    give.Picker().InitializeTrade({Copy("e", "m5")});  // a new search: the picks stay
    give.OnTradeButton(0);
    ASSERT_EQ(Slots(composer), "cabde----");
    Frames(120);
    // Nine slots in three rows put the fifth one, index 4, into the second row, so the strip comes
    // to rest one row height along. The tolerance of 2 allows for a glide that has not quite
    // settled.
    EXPECT_NEAR(strip.anchoredPosition().y, TradeCreateViewController::SLOT_ROW_HEIGHT, 2);
}

TEST_F(ComposerTest, AHorizontalSwipeTurnsTheTilesAndASteepOneDoesNot) {
    auto& composer = Composer();
    composer.InitializeNew(std::nullopt, ETradeType::open);
    CardsTableView& give = *composer.haveCardsTableView;
    engine::GameObject* tile = give.Tile(0);
    ASSERT_TRUE(tile);
    // 80 up over 150 across is about 28 degrees, so the tiles stay as they are although the drag
    // is long.
    give.OnDragEnded(150, 80);  // steeper than 22.5 degrees
    EXPECT_TRUE(tile->FindChild("Card")->activeSelf());
    // 10 over 101 is under 6 degrees, so this one counts. A drag to the left shows the back, and
    // the one to the right further down brings the card round again.
    give.OnDragEnded(-101, 10);
    EXPECT_FALSE(tile->FindChild("Card")->activeSelf());
    EXPECT_TRUE(tile->FindChild("Back")->activeSelf());
    give.OnDragEnded(101, 0);
    EXPECT_TRUE(tile->FindChild("Card")->activeSelf());
}

TEST_F(ComposerTest, AnEmptyAlbumListStillListsTheUsersCards) {
    auto& composer = Composer();
    composer.InitializeNew(std::nullopt, ETradeType::open);
    // An empty album list must still end the wait. The request then goes out without an album
    // filter instead of not at all.
    ASSERT_EQ(cards.asked, std::vector<std::string>{"user:0"});
    EXPECT_TRUE(cards.bodies[0].attributes.albumNames.empty());
    EXPECT_TRUE(composer.albums.empty());
}

TEST_F(ComposerTest, AnOfferOnADirectTradeRevisesTheEarlierOfferAndLoadsThePartner) {
    TradeResponse trade;
    trade._id = "t1";
    trade.type = "direct";
    trade.status = "pending";
    trade.expires_at = 4000000000;
    BidUserDetails offer("u2", "Pal", "");
    // The earlier offer already holds card c, which is what the strip should start with.
    offer.proposed_cards = {Copy("c", "m2")};
    auto& composer = Composer();
    composer.Initialize(trade, offer, ETradeType::direct);
    // The user's own cards are asked for first and the partner's second; the partner's id is taken
    // from the offer.
    EXPECT_EQ(cards.asked, (std::vector<std::string>{"user:0", "friend:u2"}));
    EXPECT_FALSE(composer.preferredCardsButton->activeSelf());
    EXPECT_EQ(composer.proposedCardsText->text(), "CARDS I GIVE");
    ASSERT_NE(composer.createButton, nullptr);
    EXPECT_EQ(composer.createButton->GetComponentInChildren<engine::Text>(true)->text(), "SEND OFFER");
    // The slot and the badge are filled without a press, from the cards of the earlier offer.
    EXPECT_EQ(Slots(composer), "c--------");
    EXPECT_EQ(composer.proposedCardsBadge->text(), "1/9");
}

TEST_F(ComposerTest, ThePopupSendsTheCreateBodyWithTheComment) {
    http->SetHandler([](const engine::HttpRequest&) { return engine::FakeReply::Text(R"({"status":200,"data":{"_id":"new"}})"); });
    engine::GameObject* object = engine::Resources::Instantiate(TradeConfirmPopupHandler::TEMPLATE_PATH);
    auto* popup = object->GetComponent<TradeConfirmPopupHandler>();
    TradeResponse local;
    local.type = "direct";
    const std::vector<Card> give = {Copy("c1", "m1")};
    // A wanted card need not be a certain copy. The first has no copy id and is sent as "m8",
    // while the second has one and is sent as "p2".
    const std::vector<Card> want = {Copy("", "m8"), Copy("p2", "m9")};
    // The body is built before a comment exists. The pop-up adds the comment when the user
    // confirms, which is why the text typed further down still reaches the request.
    popup->Initialize(false, local, compose::BuildCreateBody(ETradeType::direct, BidUserDetails("u2", "Pal", ""), give, want, 6),
                      give, want, "Trade");
    EXPECT_EQ(popup->cardsIGiveText->text(), "1  CARD");
    EXPECT_EQ(popup->cardsIWantText->text(), "2 CARDS");
    EXPECT_EQ(popup->tradeText->text(), "THIS DIRECT TRADE WILL AUTO EXPIRE IN 24 HOURS");
    EXPECT_TRUE(popup->commentBox->activeSelf());
    popup->mComments->SetText("hi");
    popup->ConfirmButtonAction();
    Frames(5);
    ASSERT_EQ(RequestCount(), 1u);
    EXPECT_EQ(http->Requests()[0].url, "http://trade.test/v5/trade");
    const auto& sent = http->Requests()[0].body;
    // A request without a body is compared as an empty text, so the test fails with a readable
    // difference instead of reading through nothing.
    EXPECT_EQ(sent ? std::string(sent->begin(), sent->end()) : std::string(),
              R"({"attributes":{"user_level":6,"offered_cards":["c1"],"preferred_cards":["m8","p2"],"expiry_time":24,)"
              R"("is_featured":false,"trade_message":"hi","trade_type":"direct","friend_id":"u2"}})");
}

TEST_F(ComposerTest, AnOfferPopupNamesTheOwnerAndHidesTheWantedBlock) {
    engine::GameObject* object = engine::Resources::Instantiate(TradeConfirmPopupHandler::TEMPLATE_PATH);
    auto* popup = object->GetComponent<TradeConfirmPopupHandler>();
    TradeResponse trade;
    trade.user_info->nick_name = "Rival";
    // The first argument turns the pop-up into a bid: the title and the sentence change, the
    // owner's name is set in capitals, and the wanted cards and the comment box are hidden. There
    // is no create body to pass.
    popup->Initialize(true, trade, std::nullopt, {Copy("c1", "m1")}, {}, "");
    EXPECT_EQ(popup->titleText->text(), "BID CONFIRMATION");
    EXPECT_EQ(popup->tradeText->text(), "YOU ARE PLACING A BID IN RESPONSE TO RIVAL'S TRADE");
    EXPECT_FALSE(popup->cardsIWantPanel->activeSelf());
    EXPECT_FALSE(popup->commentBox->activeSelf());
    EXPECT_EQ(popup->bgPanel->transform().sizeDelta().y, 740);
    // The positions are read only after a frame, when the layout has taken in the hidden blocks
    // and the smaller height.
    Frames(1);
    // The note stands inside the shorter pop-up, between the given cards and the buttons.
    const engine::Rect box = popup->bgPanel->transform().WorldRect();
    const engine::Rect note = popup->tradeText->transform().WorldRect();
    const engine::Rect given = popup->cardsIGivePanel->transform().WorldRect();
    const engine::Rect confirm = object->FindChild("Background/ConfirmButton")->transform().WorldRect();
    // In these rectangles y is the lower edge and y + height the upper one. Two blocks stay clear
    // of each other when one lies wholly above or wholly below, which is what the two either-or
    // checks ask.
    EXPECT_GE(note.y, box.y);
    EXPECT_LE(note.y + note.height, box.y + box.height);
    EXPECT_TRUE(note.y >= given.y + given.height || note.y + note.height <= given.y) << "over the given cards";
    EXPECT_TRUE(note.y >= confirm.y + confirm.height || note.y + note.height <= confirm.y) << "over the buttons";
}

TEST_F(ComposerTest, TheTutorialEndsInBothModesOnTheKeysItWrites) {
    // Both modes can share one test because they write different keys: finishing "CardSelect" in
    // the first round leaves "CardSelect_a" unset for the second.
    for (bool arena : {false, true}) {
        auto& composer = Composer();
        auto* tutorial = composer.gameObject().GetComponentInChildren<TradeTutorialController>(true);
        ASSERT_TRUE(tutorial);
        // The mode decides which keys are read and written, so it is set before the composer is
        // initialized.
        tutorial->Isareana = arena;
        composer.InitializeNew(std::nullopt, ETradeType::open);
        Frames(60);  // the picker's tutorial check
        EXPECT_TRUE(tutorial->IsShowingTutorial()) << arena;
        EXPECT_TRUE(TradeTutorial::IsShowing());
        // A single pick ends the select step and takes the hint away. The confirm step then no
        // longer offers itself either.
        composer.haveCardsTableView->OnTradeButton(1);
        EXPECT_FALSE(tutorial->IsShowingTutorial());
        EXPECT_FALSE(tutorial->CanShowTutorial("CardSelect"));
        EXPECT_TRUE(engine::Preferences::Instance().HasKey(arena ? "CardSelect_a" : "CardSelect"));
        EXPECT_FALSE(tutorial->CanShowTutorial("CardConfirm"));
        // The first composer has to be gone before the second round creates its own, or two
        // tutorials would be alive together.
        engine::Destroy(composer.gameObject());
        Frames(1);
    }
}

TEST_F(ComposerTest, TheTutorialHandPointsAtTheTradeButtonOfATileShownWhole) {
    auto& composer = Composer();
    auto* tutorial = composer.gameObject().GetComponentInChildren<TradeTutorialController>(true);
    ASSERT_TRUE(tutorial);
    composer.InitializeNew(std::nullopt, ETradeType::open);
    Frames(60);
    ASSERT_TRUE(tutorial->IsShowingTutorial());
    // World rectangles are used because hand, tiles and buttons sit under different parents, and
    // their local positions could not be compared.
    const engine::Rect hand = tutorial->tutorialObject->FindChild("hand")->transform().WorldRect();
    const engine::Rect caption = tutorial->tutorialObject->FindChild("Image")->transform().WorldRect();
    const engine::Rect screen = tutorial->tutorialOverlay->transform().WorldRect();
    CardsTableView& picker = *composer.haveCardsTableView;
    const engine::Rect viewport = picker.scroll->viewport->WorldRect();
    int pointed = -1;
    // Looks at the first six tiles at most and stops at the first index that has none. pointed
    // stays -1 when no button matches.
    for (int i = 0; i < 6 && picker.Tile(i); ++i) {
        const engine::Rect pick = picker.Tile(i)->FindChild("Pick")->transform().WorldRect();
        // The finger's tip stands on the button's top edge, in its middle.
        if (std::abs(hand.y - pick.yMax()) < 1 && std::abs(hand.center().x - pick.center().x) < 1) pointed = i;
    }
    // An assertion and not an expectation, because the index is used to fetch a tile right after
    // it.
    ASSERT_GE(pointed, 0) << "the hand points at no tile's trade button";
    const engine::Rect tile = picker.Tile(pointed)->transform().WorldRect();
    // The hint may point only at a tile that lies wholly inside the visible grid; one unit of
    // slack covers rounding.
    EXPECT_GE(tile.y, viewport.y - 1) << "the tile is cut by the bottom of the grid";
    EXPECT_LE(tile.yMax(), viewport.yMax() + 1);
    EXPECT_GE(caption.y, hand.yMax() - 1) << "the caption stands above the hand";
    EXPECT_GE(caption.x, screen.x);
    EXPECT_LE(caption.xMax(), screen.xMax());
    const engine::Rect create = composer.gameObject().FindChild("CreateButton")->transform().WorldRect();
    // The caption must leave the create button uncovered while the hint is on show.
    EXPECT_FALSE(caption.Overlaps(create)) << "the caption covers CREATE TRADE";
}

// The card-select hint points at a tile of the give side: it goes with that side and comes back
// with it, while the step is not done.
TEST_F(ComposerTest, TheCardSelectHintLeavesWithTheGiveSideAndReturnsWithIt) {
    auto& composer = Composer();
    auto* tutorial = composer.gameObject().GetComponentInChildren<TradeTutorialController>(true);
    ASSERT_TRUE(tutorial);
    composer.InitializeNew(std::nullopt, ETradeType::open);
    Frames(60);
    ASSERT_TRUE(tutorial->IsShowingTutorial());
    // Changing sides hides the hint without finishing the step, so it can come back with the give
    // side.
    composer.OnRightPanelClickAction(true);
    EXPECT_FALSE(tutorial->IsShowingTutorial()) << "over the want side's empty grid";
    composer.OnLeftPanelClickAction(true);
    EXPECT_TRUE(tutorial->IsShowingTutorial()) << "back over the give side's tile";
    composer.haveCardsTableView->OnTradeButton(1);
    EXPECT_FALSE(tutorial->IsShowingTutorial());
    // The same round trip as before, now after a pick: the hint must stay away, because the step
    // itself is finished and not just hidden.
    composer.OnRightPanelClickAction(true);
    composer.OnLeftPanelClickAction(true);
    EXPECT_FALSE(tutorial->IsShowingTutorial()) << "the step is done";
}

// The owner's nick name is another user's text: the pop-up shows it as typed.
TEST_F(ComposerTest, AnOfferPopupShowsTheOwnersMarkupNameAsTyped) {
    engine::GameObject* object = engine::Resources::Instantiate(TradeConfirmPopupHandler::TEMPLATE_PATH);
    auto* popup = object->GetComponent<TradeConfirmPopupHandler>();
    TradeResponse trade;
    trade.user_info->nick_name = testing_support::MARKUP_NAME;
    popup->Initialize(true, trade, std::nullopt, {Copy("c1", "m1")}, {}, "");
    // The line is set in capitals with the name in it, markup included, so the expected text puts
    // the name through ToUpper as well.
    EXPECT_TRUE(testing_support::ShowsAsTyped(
        popup->tradeText.get(), "YOU ARE PLACING A BID IN RESPONSE TO " + ToUpper(testing_support::MARKUP_NAME) + "'S TRADE"));
}

}  // namespace
}  // namespace game::testing
