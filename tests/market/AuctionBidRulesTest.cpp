/*
 * Checks the rules for bidding on an auction: which step follows a picked amount, which part of a
 * price list the picker offers, and how the notice key is formed. Both table tests build an
 * auction with the helper and pass it through CurrentBidPrice, so they also cover how the minimum
 * and the existing bids become the price to beat.
 */
#include "src/market/auction/AuctionBidRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// The buy-now price is fixed at 500, which the amounts in the tables are chosen around. An empty
// list of bids leaves the minimum as the price to start from.
AuctionData Auction(int minimum, std::vector<int> bids) {
    AuctionData auction;
    auction.b_price = minimum;
    auction.buy_now_coins = 500;
    for (int coins : bids) {
        AuctionBids bid;
        bid.bid_coins = coins;
        auction.bids.push_back(bid);
    }
    return auction;
}

TEST(AuctionBidRulesTest, BidsAreCheckedInOrder) {
    struct Case {
        const char* name;
        AuctionData auction;
        int value;
        int coins;
        bool registered;
        EBidStep step;
    };
    // The cases sit on the limits. With no bids the minimum of 100 itself is accepted and 99 is
    // not, while a current bid of 200 cannot be repeated. Having exactly the coins needed is
    // enough, and one short is not. An amount of 600, above the buy-now price, is treated as a
    // purchase.
    const std::vector<Case> cases = {
        {"guest", Auction(100, {}), 100, 1000, false, EBidStep::Register},
        {"the minimum itself", Auction(100, {}), 100, 1000, true, EBidStep::Confirm},
        {"below the minimum", Auction(100, {}), 99, 1000, true, EBidStep::BelowMinimum},
        {"the current bid again", Auction(100, {150, 200}), 200, 1000, true, EBidStep::NotAboveCurrent},
        {"above the current bid", Auction(100, {200, 150}), 250, 1000, true, EBidStep::Confirm},
        {"at buy now", Auction(100, {200}), 500, 1000, true, EBidStep::BuyNow},
        {"above buy now", Auction(100, {}), 600, 1000, true, EBidStep::BuyNow},
        {"buy now without the coins", Auction(100, {}), 500, 499, true, EBidStep::NeedCoins},
        {"too few coins for the pick", Auction(100, {}), 300, 250, true, EBidStep::NeedCoins},
        {"coins equal to the pick", Auction(100, {}), 300, 300, true, EBidStep::Confirm},
        {"coins one short of the pick", Auction(100, {200}), 300, 299, true, EBidStep::NeedCoins},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlaceBidStep(c.value, CurrentBidPrice(c.auction), c.auction.buy_now_coins, c.coins, c.registered), c.step)
            << c.name;
    }
    // The arguments are the price, the player's coins and whether the player is registered. The
    // last line shows that registration is asked for even when the coins would suffice.
    EXPECT_EQ(BuyNowStep(500, 500, true), EBidStep::BuyNow);
    EXPECT_EQ(BuyNowStep(500, 499, true), EBidStep::NeedCoins);
    EXPECT_EQ(BuyNowStep(500, 9999, false), EBidStep::Register);
}

TEST(AuctionBidRulesTest, ThePickerOffersFromTheMinimumOrAboveTheTopBidToBuyNow) {
    const std::vector<int> prices = {50, 100, 150, 200, 250, 300, 400, 500};
    struct Case {
        const char* name;
        AuctionData auction;
        std::optional<std::pair<std::size_t, std::size_t>> range;
    };
    // The range holds indexes into prices, both ends included, so {1, 7} means 100 to 500. Without
    // bids it starts at the first price not below the minimum: 120 gives index 2, the 150. With
    // bids it starts strictly above the highest one, not the latest: 200 then 150 gives index 4,
    // the 250. A top bid at or above buy now leaves just the last entry.
    const std::vector<Case> cases = {
        {"no bids", Auction(100, {}), std::pair<std::size_t, std::size_t>{1, 7}},
        {"top bid 200", Auction(100, {200, 150}), std::pair<std::size_t, std::size_t>{4, 7}},
        {"a minimum between the list's values", Auction(120, {}), std::pair<std::size_t, std::size_t>{2, 7}},
        {"a top bid between the list's values", Auction(50, {60}), std::pair<std::size_t, std::size_t>{1, 7}},
        {"a top bid above buy now", Auction(100, {600}), std::pair<std::size_t, std::size_t>{7, 7}},
        {"a minimum at the list's top", Auction(500, {}), std::pair<std::size_t, std::size_t>{7, 7}},
        {"a top bid at buy now", Auction(100, {500}), std::pair<std::size_t, std::size_t>{7, 7}},
    };
    for (const Case& c : cases) {
        const auto range = BidPickerRange(prices, CurrentBidPrice(c.auction), 500);
        // Stops the test on a mismatch, so the range is not read when it is missing.
        ASSERT_EQ(range.has_value(), c.range.has_value()) << c.name;
        if (!range) continue;
        EXPECT_EQ(range->start, c.range->first) << c.name;
        EXPECT_EQ(range->end, c.range->second) << c.name;
    }
    EXPECT_FALSE(BidPickerRange(prices, {100, true}, 450).has_value()) << "a buy now not in the list";
}

TEST(AuctionBidRulesTest, TheNoticeMarkIsAuctionFollowedByTheId) { EXPECT_EQ(AuctionNoticeKey("a17"), "Auctiona17"); }

}  // namespace
}  // namespace game
