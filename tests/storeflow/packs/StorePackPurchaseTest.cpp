/*
 * Tests a store pack cell from its price and badges to the bought cards. A purchase runs through a
 * confirming alert, a buy request, an open request with the owned pack ids from the buy reply, a
 * coin update and the card reveal; the tests script the two replies and check what was sent and
 * shown at each stage. Failure cases break that chain at a different link: too few coins, a lost
 * buy reply, a refused opening. The remaining tests bind changed pack data to the same cell with
 * SetData and read its panels, texts and countdown.
 */
#include "store/StorePurchaseFixture.h"
#include "common/FakeOffers.h"

#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/store/cells/StoreCellTemplates.h"
#include "src/store/reveal/StorePackAnimationHandler.h"
#include "src/store/packs/StorePackItem.h"
#include "src/store/screen/StoreView.h"
#include "src/core/services/Spinner.h"

#include "engine/device/AppLifecycle.h"
#include "engine/resources/TemplateBuilder.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

constexpr char STORE_PACK_PURCHASE_BUY_URL[] = "http://test/coins/v3/buy/with/coin";
constexpr char STORE_PACK_PURCHASE_OPEN_URL[] = "http://test/coins/v3/user/packs";
// p1 is the pack on sale, while o1 and o2 are the two owned copies that the open request must
// name. The achievement's 5 coins are added to the balance after the price is taken.
const std::string PURCHASE = R"({"status":200,"message":"OK","timestamp":1700000000,"data":{)"
                             R"("pack_info":{"_id":"p1","pack_name":"Rookies"},"pack_ids":["o1","o2"],)"
                             R"("achievement":{"xp":10,"coin":5}}})";
// Each card leads to a different label in the reveal: a plain base card, a base card numbered 12
// of 500, and an insert.
const std::string CARDS = R"({"status":200,"message":"OK","timestamp":1700000000,"data":[)"
                          R"({"_id":"c1","card_name":"ONE","card_type":"base","card_limit":"99999"},)"
                          R"({"_id":"c2","card_name":"TWO","card_type":"base","card_limit":"500","card_serial_number":12,"card_count":2},)"
                          R"({"_id":"c3","card_name":"THREE","card_type":"insert","card_limit":"99999"}]})";

class StorePackPurchaseTest : public StorePurchaseTest {
protected:
    // The user starts with 300 coins. The cell is built straight from its template code under a
    // bare parent, so no store screen has to be opened.
    StorePackPurchaseTest() : StorePurchaseTest(300) {
        engine::TemplateBuilder b;
        auto& holder = CellParent("PackHolder");
        cell = storeui::BuildPackCell(b, holder).GetComponent<StorePackItem>();
        cell->SetData(Rookies(), "Store", hub->GetSceneHandler(), nullptr);
    }
    // Two packs at 120 cost 240, which 300 coins cover. With 10 made and 6 sold the pack is on
    // sale.
    static PackDetail Rookies() {
        PackDetail pack;
        pack._id = "p1";
        pack.pack_name = "Rookies";
        pack.pack_price = 120;
        pack.price_type = "coins";
        pack.pack_count = 10;
        pack.pack_sold_count = 6;
        pack.no_of_cards = 3;
        return pack;
    }
    int Coins() const { return hub->Data()->userDataModel->score.coins; }
    // Returns the body of the first matching request, or an empty text when none with a body was
    // sent, which the tests use as proof that nothing went out.
    std::string BodySent(const std::string& url) const {
        for (const auto& request : http->Requests())
            if (request.url == url && request.body) return std::string(request.body->begin(), request.body->end());
        return "";
    }
    // Null while no reveal is on screen, so it serves both to wait for one and to check that none
    // came.
    StorePackAnimationHandler* Reveal() const { return engine::GameObject::FindObjectOfType<StorePackAnimationHandler>(); }
    // Two plus taps lead to a quantity of 2 in the request, although the label already reads 1
    // before the first tap. The right button of the BUY PACK alert is what confirms the purchase.
    void BuyTwo() {
        cell->OnPlusAction();
        cell->OnPlusAction();
        cell->BuyButtonAction();
        Frames();
        ASSERT_NE(alerts().CurrentAlertView(), nullptr);
        EXPECT_EQ(alerts().CurrentAlertView()->ShownTitle(), "BUY PACK");
        alerts().CurrentAlertView()->RightButtonAction();
    }

    StorePackItem* cell = nullptr;
    FakeOpenAlbum album;
    // Refers to the album's own counter, so album has to be declared before it.
    const int& cardListRefreshes = album.cardListRefreshes;
};

TEST_F(StorePackPurchaseTest, BuyingTwoPacksSpendsTheCoinsOpensThemAndRevealsEachCardToTheEnd) {
    Reply(engine::HttpMethod::Post, STORE_PACK_PURCHASE_BUY_URL, PURCHASE);
    Reply(engine::HttpMethod::Put, STORE_PACK_PURCHASE_OPEN_URL, CARDS);
    EXPECT_EQ(cell->quatityText->text(), "1");
    BuyTwo();
    ASSERT_TRUE(harness.StepUntil([&] { return Reveal() != nullptr; }, 10));
    EXPECT_EQ(BodySent(STORE_PACK_PURCHASE_BUY_URL), R"({"attributes":{"item_id":"p1","type":"pack","quantity":2,"is_dynamic":0}})");
    EXPECT_EQ(BodySent(STORE_PACK_PURCHASE_OPEN_URL), R"({"attributes":{"pack_ids":["o1","o2"],"is_opened":1}})");
    // 300 - 2 x 120 + 5 = 65.
    EXPECT_EQ(Coins(), 300 - 240 + 5);
    EXPECT_FALSE(Spinner::Current().IsRunning());
    // The top bar's counter runs down to what is left.
    TopPanel* top = engine::GameObject::FindObjectOfType<TopPanel>();
    ASSERT_NE(top, nullptr);
    // The model already holds 65 at this point, but the label counts down to it over several
    // frames and has to be waited for.
    EXPECT_TRUE(harness.StepUntil([&] { return top->coinsText->text() == "65"; }, 5)) << top->coinsText->text();
    EXPECT_EQ(cardListRefreshes, 1);  // the open card list shows the new cards
    // The reveal: the pack opens, the cards come out, then one swipe a card to the end.
    engine::Ref<StorePackAnimationHandler> reveal(Reveal());
    // The button must be both visible and interactable, or a tap would come in the middle of an
    // animation. A reveal that has gone also ends the wait, so the lambda does not spend its full
    // ten seconds.
    auto cardsOut = [&] { return harness.StepUntil([&] { return !reveal || (reveal->nextButton->gameObject().activeSelf() && reveal->nextButton->interactable()); }, 10); };
    ASSERT_TRUE(cardsOut());
    EXPECT_EQ(reveal->cardNameText->text(), "ONE");
    reveal->nextButton->onClick.Raise();
    ASSERT_TRUE(cardsOut());
    EXPECT_EQ(reveal->cardNameText->text(), "TWO");
    EXPECT_EQ(reveal->mTextRarityType->text(), "BASE LIMITED");
    EXPECT_EQ(reveal->mTextRarityCount->text(), "12/500");
    reveal->nextButton->onClick.Raise();
    ASSERT_TRUE(cardsOut());
    EXPECT_EQ(reveal->mTextRarityType->text(), "RARE CARD");
    EXPECT_EQ(reveal->lastTrigger, "NormalToInsert");
    ASSERT_NE(reveal->gameObject().FindChild("SkipButton"), nullptr);
    // The third tap, on the last card, closes the reveal instead of bringing another card.
    reveal->nextButton->onClick.Raise();
    EXPECT_TRUE(harness.StepUntil([&] { return Reveal() == nullptr; }, 5));
}

TEST_F(StorePackPurchaseTest, APurchaseWhoseReplyWasLostReadsTheCoinsAgain) {
    // The server takes the coins and keeps the packs as owned; its reply never arrives.
    engine::FakeReply lost;
    // The request fails at the connection, so the client cannot tell from it whether the server
    // took the coins.
    lost.connectionFailure = true;
    http->Script(engine::HttpMethod::Post, STORE_PACK_PURCHASE_BUY_URL, lost);
    const std::string after = Envelope(R"({"user_id":"u1","score":{"coins":60}})");
    Reply(engine::HttpMethod::Get, "http://test/user/v4/user", after);
    // The same record is scripted at both user addresses, so the test does not depend on which one
    // the refresh reads.
    Reply(engine::HttpMethod::Get, USER_DETAILS_URL, after);
    BuyTwo();
    // 300 - 240 = 60, without the 5 achievement coins, because this record and not the buy reply
    // now sets the balance.
    EXPECT_TRUE(harness.StepUntil([&] { return Coins() == 60; }, 5)) << "the coins the server took are shown";
    EXPECT_EQ(Reveal(), nullptr);
    EXPECT_FALSE(Spinner::Current().IsRunning());
    std::size_t buys = 0;
    // Each comparison adds 0 or 1, so this counts the buy requests; a blind retry would make it 2
    // and could charge the user twice.
    for (const auto& request : http->Requests()) buys += request.url == STORE_PACK_PURCHASE_BUY_URL;
    EXPECT_EQ(buys, 1u) << "nothing is bought again";
}

TEST_F(StorePackPurchaseTest, AFailedOpeningTakesTheSpinnerDownAndShowsNoReveal) {
    Reply(engine::HttpMethod::Post, STORE_PACK_PURCHASE_BUY_URL, PURCHASE);
    Reply(engine::HttpMethod::Put, STORE_PACK_PURCHASE_OPEN_URL, R"({"status":500,"message":"Server busy","timestamp":1700000000})");
    BuyTwo();
    harness.StepSeconds(2);
    // The purchase itself went through, so the coins stay at 65 even though the opening was
    // refused.
    EXPECT_EQ(Coins(), 300 - 240 + 5);
    EXPECT_FALSE(Spinner::Current().IsRunning());
    EXPECT_EQ(Reveal(), nullptr);
    // The open card list is refreshed only after a successful opening, since no new cards were
    // received here.
    EXPECT_EQ(cardListRefreshes, 0);
}

TEST_F(StorePackPurchaseTest, AUserShortOfCoinsSendsNothing) {
    // 100 is less than the price of a single pack, 120. An alert still shows, but its right button
    // must not send a purchase.
    hub->Data()->userDataModel->score.coins = 100;
    cell->BuyButtonAction();
    Frames();
    ASSERT_NE(alerts().CurrentAlertView(), nullptr);
    alerts().CurrentAlertView()->RightButtonAction();
    Frames();
    EXPECT_EQ(BodySent(STORE_PACK_PURCHASE_BUY_URL), "");
    EXPECT_FALSE(Spinner::Current().IsRunning());
    EXPECT_EQ(Coins(), 100);
}

TEST_F(StorePackPurchaseTest, APackIsSoldOutOnceSoldAndUsedReachItsCount) {
    // Sold and used are added and compared with the count of 10: 6 + 3 = 9 is still on sale, 6 + 4
    // = 10 is sold out, and so is 10 + 1 = 11. The dynamic flag overrides the sum.
    struct Case {
        int sold, used, dynamic;
        bool soldOut;
    };
    const Case cases[] = {
        {6, 3, 0, false},  // one left
        {6, 4, 0, true},   // exactly the count
        {10, 1, 0, true},
        {10, 0, 1, false},  // a dynamic pack is never sold out
    };
    for (const Case& c : cases) {
        PackDetail pack = Rookies();
        pack.pack_sold_count = c.sold;
        pack.pack_used_count = c.used;
        pack.is_dynamic = c.dynamic;
        cell->SetData(pack, "Store", hub->GetSceneHandler(), nullptr);
        ASSERT_TRUE(cell->soldOutPanel);
        EXPECT_EQ(cell->soldOutPanel->activeSelf(), c.soldOut) << c.sold << "+" << c.used << " of 10";
    }
}

TEST_F(StorePackPurchaseTest, TheCellShowsItsCardCountAndTheBadgeItsOfferEarns) {
    // The badges have an order: sold out hides both, then an offer hides the one-time badge. The
    // third case shows that a discount without on_offer is no offer.
    struct Case {
        int onOffer, discount;
        bool oneTime;
        int sold;
        const char* offer;  // the offer badge's text; null when it is hidden
        bool oneTimeShown;
    };
    const Case cases[] = {
        {1, 25, false, 6, "25% OFF", false},
        {1, 40, true, 6, "40% OFF", false},  // an offer wins over the one-time badge
        {0, 25, true, 6, nullptr, true},
        {0, 0, false, 6, nullptr, false},
        {1, 25, true, 10, nullptr, false},  // sold out: no badge
    };
    // All cases go through one cell, so SetData must also hide a badge that the case before it had
    // shown.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.onOffer) + " " + std::to_string(c.discount) + " " + std::to_string(c.oneTime));
        PackDetail pack = Rookies();
        pack.on_offer = c.onOffer;
        pack.disc_pct = c.discount;
        pack.one_time_per_user = c.oneTime;
        pack.pack_sold_count = c.sold;
        cell->SetData(pack, "Store", hub->GetSceneHandler(), nullptr);
        ASSERT_TRUE(cell->offerPanel && cell->offerTag && cell->oneTimeofferPanel && cell->cardCountText);
        EXPECT_EQ(cell->cardCountText->text(), "3");
        EXPECT_EQ(cell->offerPanel->activeSelf(), c.offer != nullptr);
        // The text is compared only when the badge is visible; a hidden badge's old text does not
        // matter.
        if (c.offer) EXPECT_EQ(cell->offerTag->text(), c.offer);
        EXPECT_EQ(cell->oneTimeofferPanel->activeSelf(), c.oneTimeShown);
    }
}

TEST_F(StorePackPurchaseTest, TheSaleCountdownStartsAgainFromTheServerClockAfterAPause) {
    double wallClock = 1000;
    hub->GetAPIHandler()->SetLocalClock([&] { return wallClock; });
    // Ties server time 1700000000 to local time 1000; later server times follow from how far the
    // local clock has moved on.
    hub->GetAPIHandler()->SetCurrentTimestamp(std::int32_t{1700000000});
    PackDetail pack = Rookies();
    pack.is_expires = true;
    // Two hours ahead, 7200 seconds, so the immediate first tick leaves 7199, shown as 01:59:59.
    pack.expires_at = 1700000000 + 2 * 3600;
    cell->SetData(pack, "Store", hub->GetSceneHandler(), nullptr);
    Frames(1);
    ASSERT_TRUE(cell->timerText);
    EXPECT_EQ(cell->timerText->text(), "01:59:59");  // the first tick runs at once
    // Half an hour in the background, where no frame runs.
    engine::AppLifecycle::Instance().SetPaused(true);
    // Only the clock moves and no frame runs, so a countdown that merely subtracted its ticks
    // would still show nearly two hours.
    wallClock += 1800;
    engine::AppLifecycle::Instance().SetPaused(false);
    Frames(1);
    // 7200 - 1800 = 5400 seconds remain, and the restarted countdown's first tick makes it 5399,
    // shown as 01:29:59.
    EXPECT_EQ(cell->timerText->text(), "01:29:59");
}

// The buy reply says nothing about is_fotl, so the flag in the open request has to be carried over
// from the pack data bound to the cell. For an ordinary pack the field is left out, as the first
// purchase test's exact body shows.
TEST_F(StorePackPurchaseTest, AFirstOfTheLinePackAsksForItsOpeningAsSuch) {
    PackDetail pack = Rookies();
    pack.is_fotl = true;
    cell->SetData(pack, "Store", hub->GetSceneHandler(), nullptr);
    Reply(engine::HttpMethod::Post, STORE_PACK_PURCHASE_BUY_URL, PURCHASE);
    Reply(engine::HttpMethod::Put, STORE_PACK_PURCHASE_OPEN_URL, CARDS);
    BuyTwo();
    ASSERT_TRUE(harness.StepUntil([&] { return Reveal() != nullptr; }, 10));
    EXPECT_EQ(BodySent(STORE_PACK_PURCHASE_OPEN_URL), R"({"attributes":{"pack_ids":["o1","o2"],"is_opened":1,"is_fotl":true}})");
}

}  // namespace
}  // namespace game::testing
