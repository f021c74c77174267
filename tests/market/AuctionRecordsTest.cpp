/*
 * Checks the value rules of an auction without any screen or network: which state is displayed,
 * how the countdown splits and ticks, which status text a viewer reads, how bids are sorted and
 * what JSON the request bodies give. Records come from a small helper or from parsed JSON. The
 * state and text rules are tables run in a loop, and a failing row prints its own inputs.
 */
#include "src/market/auction/AuctionDisplayState.h"
#include "src/market/auction/AuctionRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// The bids rise from 100 coins, come from bidder0, bidder1 and so on, and are marked rejected, so
// a test that needs a winner has to change one of them.
AuctionData AuctionRecordsAuction(const std::string& status, int bids, const std::string& seller = "seller") {
    AuctionData auction;
    auction.status = status;
    auction.user_info.user_id = seller;
    for (int i = 0; i < bids; ++i) {
        AuctionBids bid;
        bid.bid_coins = 100 + i;
        bid.user_info.user_id = "bidder" + std::to_string(i);
        bid.status = "rejected";
        auction.bids.push_back(bid);
    }
    return auction;
}

TEST(AuctionRecordsTest, DisplayStateByTimeBidsAndStatus) {
    struct Case {
        const char* status;
        int bids;
        int remaining;
        EAuctionDisplay state;
    };
    // A completed or expired status wins over the clock, in either letter case for expired: with
    // 7200 seconds left the auction is still Expired. For a waiting auction the time and the bids
    // decide. At 0 or -30 seconds it is Expired without bids, but with two bids it stays Running.
    const std::vector<Case> cases = {
        {"", 0, 600, EAuctionDisplay::Running},
        {"waiting", 0, 0, EAuctionDisplay::Expired},
        {"waiting", 0, -30, EAuctionDisplay::Expired},
        {"waiting", 2, -30, EAuctionDisplay::Running},
        {"expired", 3, 7200, EAuctionDisplay::Expired},
        {"EXPIRED", 0, 7200, EAuctionDisplay::Expired},
        {"completed", 0, -30, EAuctionDisplay::Completed},
        {"completed", 1, 600, EAuctionDisplay::Completed},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AuctionDisplayState(AuctionRecordsAuction(c.status, c.bids), c.remaining), c.state)
            << c.status << " bids " << c.bids << " left " << c.remaining;
    }
}

TEST(AuctionRecordsTest, TimeSplitsAndCountsDownToValidating) {
    // 3661 is 1 * 3600 + 1 * 60 + 1, so each of the three fields gets a one and its leading zero.
    AuctionTime time = AuctionTime::Split(3661);
    EXPECT_EQ(time.Text(), "01:01:01");
    // Hours are not carried into days: 360000 / 3600 gives 100, and the text grows to three
    // digits.
    EXPECT_EQ(AuctionTime::Split(360000).Text(), "100:00:00");
    // Each part keeps the sign of the input, so -61 becomes minus one minute and minus one second,
    // not minus two minutes and 59 seconds.
    const AuctionTime negative = AuctionTime::Split(-61);
    EXPECT_EQ(negative.h, 0);
    EXPECT_EQ(negative.m, -1);
    EXPECT_EQ(negative.s, -1);

    // The ticks continue from 01:01:01. The second one finds no seconds left and borrows a minute.
    const std::vector<std::string> ticks = {"01:01:00", "01:00:59"};
    for (const std::string& text : ticks) {
        ASSERT_TRUE(time.Tick());
        EXPECT_EQ(time.Text(), text);
    }
    // Here the minutes are empty too, so a single tick has to borrow through both fields.
    AuctionTime hour = AuctionTime::Split(3600);
    ASSERT_TRUE(hour.Tick());
    EXPECT_EQ(hour.Text(), "00:59:59");
    // The tick that reaches zero still returns true; the one after it returns false.
    AuctionTime last = AuctionTime::Split(1);
    ASSERT_TRUE(last.Tick());
    EXPECT_EQ(last.Text(), "00:00:00");
    EXPECT_FALSE(last.Tick()) << "at zero the countdown stops and the auction validates";
    AuctionTime over = AuctionTime::Split(-5);
    EXPECT_FALSE(over.Tick()) << "a running auction past its end validates at the first tick";
}

TEST(AuctionRecordsTest, StatusTextsForTheViewer) {
    AuctionData won = AuctionRecordsAuction("completed", 2);
    // Bid 1 becomes the viewer's winning bid. The copy made below differs in the bid status alone,
    // which shows that both words count as a win.
    won.bids[1].user_info.user_id = "me";
    won.bids[1].status = "buyer";
    AuctionData successful = won;
    successful.bids[1].status = "Successful";
    struct Case {
        const char* name;
        EAuctionDisplay state;
        AuctionData auction;
        const char* text;
    };
    // In the outbid row the viewer is neither the seller nor a winning bidder, and the auction has
    // bids, so the rejection is added. Without bids the text stays plain.
    const std::vector<Case> cases = {
        {"seller", EAuctionDisplay::Completed, AuctionRecordsAuction("completed", 2, "me"), "COMPLETED"},
        {"buyer", EAuctionDisplay::Completed, won, "COMPLETED"},
        {"successful", EAuctionDisplay::Completed, successful, "COMPLETED"},
        {"no bids", EAuctionDisplay::Completed, AuctionRecordsAuction("completed", 0), "COMPLETED"},
        {"outbid", EAuctionDisplay::Completed, AuctionRecordsAuction("completed", 2), "COMPLETED-\nBID REJECTED"},
        {"expired", EAuctionDisplay::Expired, AuctionRecordsAuction("expired", 0), "EXPIRED"},
        {"validating", EAuctionDisplay::Validating, AuctionRecordsAuction("", 1), "VALIDATING"},
    };
    for (const Case& c : cases) EXPECT_EQ(AuctionStatusText(c.state, c.auction, "me"), c.text) << c.name;
}

TEST(AuctionRecordsTest, BidsSortHighestFirst) {
    auto auction = ParseRecord<AuctionData>(
        R"({"bids":[{"bid_coins":120},{"bid_coins":300},{"bid_coins":80},{"bid_coins":150}]})");
    auction.SortBids();
    std::vector<int> coins;
    for (const auto& bid : auction.bids) coins.push_back(bid.bid_coins);
    EXPECT_EQ(coins, (std::vector<int>{300, 150, 120, 80}));
}

TEST(AuctionRecordsTest, BodiesAreWrittenWithTheirKeysInOrder) {
    CreateAuctionBody create;
    create.attributes.b_price = 100;
    create.attributes.sn_price = 400;
    create.attributes.feature_auction_cost = 25;
    create.attributes.nick_name = "SELLER";
    // Comparing the whole text pins the key order and shows that untouched fields are still
    // written, such as the empty card array and the false flag.
    EXPECT_EQ(ToJsonText(create), R"({"attributes":{"auctioned_cards":[],"b_price":100,"sn_price":400,)"
                                  R"("is_featured":false,"feature_auction_cost":25,"nick_name":"SELLER"}})");
    EXPECT_EQ(ToJsonText(BidBody{{120}}), R"({"attributes":{"bid_coins":120}})");
    EXPECT_EQ(ToJsonText(BuyNowBody{{400}}), R"({"attributes":{"buy_now_price":400}})");
}

}  // namespace
}  // namespace game
