/*
 * Exercises the auction details screen by handing it auctions directly, as if the server had just
 * replied, and reading back its texts, panels, price picker and alerts. What the screen shows
 * follows from four inputs that the tests vary: the seller, the status, the seconds left and the
 * bids. Time is pinned to a constant so that the seconds left are exact. A final test loads the
 * auction browser instead and checks how a server list turns into tiles.
 */
#include "market/MarketScreenFixture.h"

#include "src/core/navigation/AlertTemplate.h"
#include "src/core/navigation/AlertView.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/UIManager.h"
#include "src/market/auction/AuctionBidsView.h"
#include "src/market/auction/AuctionCoinScroll.h"
#include "src/market/auction/AuctionTemplates.h"
#include "src/market/auction/AuctionCell.h"
#include "src/market/auction/AuctionListView.h"
#include "src/market/auction/AuctionViewController.h"

#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"

namespace game::testing {
namespace {

// Expiry times are measured from this moment, including those written out in JSON: 1700003600 is
// an hour ahead and 1699999000 is 1000 seconds past.
constexpr std::int64_t NOW = 1700000000;

// The details screen with alerts, the user "me" holding 1000 coins. An alert's model holds the
// text as the screen wrote it; the dialog shows it upper-cased.
struct AuctionDetailsTest : MarketScreenTest {
    // The local clock is fixed and the current timestamp set to NOW, so no result depends on when
    // the test runs.
    AuctionDetailsTest() {
        AppConfig config = *AppConfig::Instance();
        config.remoteConfigURLForAuction = "http://auction.test/auctions";
        AppConfig::SetInstance(config);
        dataHandler.userDataModel->score.coins = 1000;
        dataHandler.userDataModel->source = "Email";
        dataHandler.userDataModel->on_boarding_v2 = 1;
        api.SetLocalClock([] { return 1000.0; });
        api.SetCurrentTimestamp(NOW);
        RegisterAlertTemplates();
        RegisterAuctionTemplates();
        engine::GameObject::Create("UIManager").AddComponent<UIManager>().Init();
        UIManager::Instance()->UINatigationController()->alertCanvasTrans = &engine::GameObject::Create("PopUpParent");
        // The screen remembers a shown notice under "Auction" plus the auction's id. The mark
        // lives in the device preferences, outside the fixture, so one left by an earlier test
        // would suppress the notice.
        engine::Preferences::Instance().DeleteKey("Auctiona1");
        screen = engine::Resources::Instantiate(AuctionCell::DETAILS_PATH)->GetComponent<AuctionBidsView>();
    }
    // Minimum 100 and buy-now 500 are the same for each auction made here. A secondsLeft of zero
    // or less gives an auction whose time is up. The bids keep the order given, and cur_bid_coins
    // is not filled in.
    static AuctionData Auction(const std::string& seller, const std::string& status, int secondsLeft, std::vector<int> bids) {
        AuctionData auction;
        auction._id = "a1";
        auction.user_info.user_id = seller;
        auction.user_info.nick_name = "Seller";
        auction.status = status;
        auction.expires_at = NOW + secondsLeft;
        auction.b_price = 100;
        auction.buy_now_coins = 500;
        for (int coins : bids) {
            AuctionBids bid;
            bid.bid_coins = coins;
            bid.user_info.nick_name = "B" + std::to_string(coins);
            auction.bids.push_back(bid);
        }
        return auction;
    }
    // Reads the values from the picker's child objects, skipping children that are not value
    // items.
    std::vector<int> Offered() const {
        std::vector<int> values;
        for (const auto& child : screen->bidPriceContent->children()) {
            if (auto* item = child->GetComponent<AuctionCoinValueItem>()) values.push_back(item->itemValue);
        }
        return values;
    }
    // Null when no alert is open, which the tests use to check that none appeared.
    AlertView* Alert() { return UIManager::Instance()->alertViewController()->CurrentAlertView(); }
    AuctionBidsView* screen = nullptr;
};

// Without bids the picker starts at the minimum, 100, and ends at the buy-now price, 500. With a
// top bid of 200 it starts at the next value, 250, since a bid has to go higher. The second
// auction lands on the same screen, so its values must replace the old ones and not join them.
TEST_F(AuctionDetailsTest, ThePickerStartsAtTheMinimumOrAboveTheTopBid) {
    screen->APISuccess(Auction("u9", "running", 3600, {}));
    EXPECT_EQ(Offered(), (std::vector<int>{100, 150, 200, 250, 300, 400, 500}));
    EXPECT_EQ(screen->currentPriceTitleOtherText->text(), "MINIMUM BID");
    EXPECT_TRUE(screen->placeBidPanel->activeSelf());
    EXPECT_FALSE(screen->myAuctionPanel->activeSelf());
    screen->APISuccess(Auction("u9", "running", 3600, {150, 200}));
    Frames(1);
    EXPECT_EQ(Offered(), (std::vector<int>{250, 300, 400, 500}));
    EXPECT_EQ(screen->currentPriceTitleOtherText->text(), "CURRENT BID");
    EXPECT_EQ(screen->currentPriceOtherText->text(), "200");
}

// Index 6 is the last of the seven values, 500, which equals the buy-now price, so PlaceBid asks
// about buying instead of bidding. The left button only closes that question. The wheel then goes
// back to 100, and the right button sends the bid.
TEST_F(AuctionDetailsTest, APickAtTheBuyNowPriceTurnsIntoTheBuyAndTheBidIsSent) {
    // Every reply, the user record's refresh included, carries the same user.
    http->SetHandler([](const engine::HttpRequest&) {
        return engine::FakeReply::Text(
            R"({"status":200,"message":"OK","data":{"user_id":"me","source":"Email","on_boarding_v2":1,"score":{"coins":1000}}})");
    });
    screen->APISuccess(Auction("u9", "running", 3600, {}));
    Frames(20);
    screen->bidScroll->MoveToIndex(6);
    screen->PlaceBid();
    Frames(1);

    ASSERT_TRUE(Alert());
    EXPECT_EQ(Alert()->ShownText(), "YOU ARE ABOUT TO BUY CARD IN AUCTION FOR <color=#FFC500FF>500</color> COINS");
    Alert()->LeftButtonAction();
    Frames(30);
    EXPECT_FALSE(Alert());
    screen->bidScroll->MoveToIndex(0);
    // The wheel needs frames to come to rest; PlaceBid works from the value selected at that
    // point.
    Frames(30);
    ASSERT_EQ(screen->bidScroll->SelectedCoinValue(), 100);
    screen->PlaceBid();
    Frames(1);
    ASSERT_TRUE(Alert());
    EXPECT_EQ(Alert()->ShownText(), "YOU ARE ABOUT TO PLACE BID OF <color=#FFC500FF>100</color> COINS");
    // The count before confirming is also the index of the first request that confirming sends.
    // The assert on the count keeps the lookup below within the list.
    const std::size_t before = RequestCount();
    Alert()->RightButtonAction();
    Frames(5);
    ASSERT_GT(RequestCount(), before);
    const auto& sent = http->Requests()[before];
    EXPECT_EQ(sent.url, "http://auction.test/auctions/a1/bid");
    EXPECT_EQ(sent.body ? std::string(sent.body->begin(), sent.body->end()) : "", R"({"attributes":{"bid_coins":100}})");
}

// Two bids must give two rows of full height at different positions, not rows squeezed or stacked
// on one spot.
TEST_F(AuctionDetailsTest, EveryBidShowsAsARowOfItsOwn) {
    screen->APISuccess(Auction("u9", "running", 3600, {150, 200}));
    Frames(2);
    ASSERT_EQ(screen->bidContent->children().size(), 2u);
    // A starting value far outside the layout lets the first row pass the comparison.
    float lastTop = 1e9f;
    for (const auto& row : screen->bidContent->children()) {
        const engine::Rect at = row->transform().WorldRect();
        EXPECT_FLOAT_EQ(at.height, 96) << "a row keeps its height in the list";
        EXPECT_NE(at.y, lastTop) << "rows stand apart";
        lastTop = at.y;
    }
    EXPECT_FALSE(screen->noBidsObject->activeSelf());
}

// An hour is left, yet the status alone closes the auction. It is written "Expired" here and
// "expired" further down, so letter case must not matter.
TEST_F(AuctionDetailsTest, AnAuctionExpiredByStatusOffersNoBidOrBuy) {
    screen->APISuccess(Auction("u9", "Expired", 3600, {}));
    EXPECT_EQ(screen->statusText->text(), "EXPIRED");
    EXPECT_FALSE(screen->placeBidButton->activeSelf());
    EXPECT_FALSE(screen->buyNowButton->activeSelf());
    EXPECT_FALSE(screen->timerPanel->activeSelf());
}

// The notice goes to the seller when time has run out without a bid, with the percentage taken
// from the user's auction settings. Showing it stores 1 under the auction's key, and that mark
// keeps it away the second time.
TEST_F(AuctionDetailsTest, TheSellersRefundNoticeShowsOncePerDevice) {
    dataHandler.userDataModel->auctionBaseData.no_bid_refund_per = 75;
    screen->APISuccess(Auction("me", "running", -5, {}));
    Frames(1);
    ASSERT_TRUE(Alert());
    EXPECT_EQ(Alert()->ShownTitle(), "AUCTION INFO");
    EXPECT_EQ(Alert()->model()->description,
              "This Auction has EXPIRED\n<color=#FFC500FF>75%</color> Auction listing fee will be refunded within next 30 Minutes");
    EXPECT_EQ(engine::Preferences::Instance().GetInt("Auctiona1"), 1);
    // The first alert must be closed, or the check for no alert below would find it still open.
    Alert()->LeftButtonAction();
    Frames(2);
    screen->APISuccess(Auction("me", "running", -5, {}));
    Frames(1);
    EXPECT_FALSE(Alert()) << "shown once on this device";
    EXPECT_TRUE(screen->myAuctionPanel->activeSelf());
    EXPECT_FALSE(screen->deleteButton->activeSelf());
}

// All five cases show EXPIRED, but the notice needs three things together: the user is the seller,
// time is up and there are no bids. Zero seconds left counts as up, even with the status
// "waiting". An "expired" status with 600 seconds left gets no notice, so the status alone is not
// enough.
TEST_F(AuctionDetailsTest, TheRefundNoticeFollowsTheRuleOfTimeUpWithoutBidsBeforeTheStatus) {
    dataHandler.userDataModel->auctionBaseData.no_bid_refund_per = 50;
    const struct {
        const char* name;
        const char* seller;
        const char* status;
        int secondsLeft;
        std::vector<int> bids;
        bool notice;
    } cases[] = {
        {"expired by the server, time up, no bids", "me", "expired", -5, {}, true},
        {"running, time up, no bids", "me", "waiting", 0, {}, true},
        {"expired by the server with time left", "me", "expired", 600, {}, false},
        {"expired by the server with a bid", "me", "expired", -5, {150}, false},
        {"another seller's", "u9", "expired", -5, {}, false},
    };
    for (const auto& c : cases) {
        // Without this, the mark stored by the first case would silence the second, as both use
        // the auction a1.
        engine::Preferences::Instance().DeleteKey("Auctiona1");
        screen->APISuccess(Auction(c.seller, c.status, c.secondsLeft, c.bids));
        Frames(1);
        EXPECT_EQ(screen->statusText->text(), "EXPIRED") << c.name;
        EXPECT_EQ(Alert() != nullptr, c.notice) << c.name;
        if (!Alert()) continue;
        EXPECT_EQ(Alert()->ShownTitle(), "AUCTION INFO") << c.name;
        EXPECT_EQ(Alert()->model()->description,
                  "This Auction has EXPIRED\n<color=#FFC500FF>50%</color> Auction listing fee will be refunded within next 30 Minutes")
            << c.name;
        Alert()->LeftButtonAction();
        Frames(2);
    }
}

// The amounts are taken from the auction's own fields: a sale of 300, a cut of 30 and 270
// transferred. Time is up here as well, but the completed status wins over EXPIRED.
TEST_F(AuctionDetailsTest, TheSellersCompletionNoticeKeepsItsWords) {
    AuctionData auction = Auction("me", "completed", -5, {300});
    auction.cur_bid_coins = 300;
    auction.sale_fees = 30;
    auction.final_coins_trnsfr = 270;
    screen->APISuccess(auction);
    Frames(1);
    ASSERT_TRUE(Alert());
    EXPECT_EQ(Alert()->ShownTitle(), "AUCTION INFO");
    EXPECT_EQ(Alert()->model()->description,
              "This Auction is Successfully Completed\nAuction Sale Price - <color=#FFC500FF>300</color> COINS\n"
              "Auction Cut - <color=#FFC500FF>30</color> COINS\nCoins Transfered - <color=#FFC500FF>270</color> COINS\n"
              "Coins Balance will be updated within next 30 Minutes");
    EXPECT_EQ(screen->statusText->text(), "COMPLETED");
}

TEST_F(AuctionDetailsTest, TheSceneListsTheFeaturedAuctionsWithTheirStates) {
    // Only the featured query gets auctions; any other request gets an empty list, so tiles can
    // come from that query alone.
    http->SetHandler([](const engine::HttpRequest& request) {
        if (request.url.find("featured=true") == std::string::npos) return engine::FakeReply::Text(R"({"status":200,"data":[]})");
        return engine::FakeReply::Text(
            R"({"status":200,"message":"","data":[)"
            R"({"_id":"a1","status":"running","expires_at":1700003600,"cur_bid_coins":150,"buy_now_coins":500,"is_featured":true,)"
            R"("user_info":{"user_id":"u9","nick_name":"Sam"},"bids":[{"bid_coins":150,"user_info":{"nick_name":"B"}}]},)"
            R"({"_id":"a2","status":"running","expires_at":1699999000,"buy_now_coins":300,"user_info":{"user_id":"me","nick_name":"Me"}}]})");
    });
    engine::GameObject* browser = engine::Resources::Instantiate(AuctionViewController::BROWSER_PATH);
    for (int i = 0; i < 15; ++i) world.Step(0.1f);  // the tab's list wakes a second after its choice
    std::vector<std::string> auctionUrls;
    for (const auto& request : http->Requests()) {
        if (request.url.find("auction.test") != std::string::npos) auctionUrls.push_back(request.url);
    }
    // Comparing the whole list of addresses also proves that just one auction request went out, so
    // the tabs not chosen load nothing yet.
    EXPECT_EQ(auctionUrls, std::vector<std::string>{"http://auction.test/auctions?featured=true&l=30&t=0"});
    auto* list = browser->GetComponent<AuctionSubTabs>()->tabViews[0].get();
    ASSERT_EQ(list->Model().Auctions().size(), 2u);
    const auto& tiles = list->content->children();
    ASSERT_EQ(tiles.size(), 2u);
    auto* running = tiles[0]->GetComponent<AuctionCell>();
    EXPECT_EQ(running->nameText->text(), "SAM");
    EXPECT_EQ(running->topBidPriceText->text(), "150");
    EXPECT_TRUE(running->timerPanel->activeSelf());
    EXPECT_EQ(running->timerText->text(), "00:59:59");
    EXPECT_EQ(running->bidsCountText->text(), "1");
    // The second auction still says "running", but its expiry lies before NOW, so the tile shows
    // EXPIRED and hides the timer. Its JSON has no bids entry at all, which has to read as no
    // bids.
    auto* expired = tiles[1]->GetComponent<AuctionCell>();
    EXPECT_EQ(expired->statusText->text(), "EXPIRED");
    EXPECT_FALSE(expired->timerPanel->activeSelf());
    EXPECT_TRUE(expired->noBidObject->activeSelf());
    EXPECT_FALSE(list->noAuctionObject->activeSelf());
}

}  // namespace
}  // namespace game::testing
