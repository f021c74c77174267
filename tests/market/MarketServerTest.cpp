/*
 * Runs trade and auction operations against the dev server and checks the rules it enforces on
 * ownership, prices, coins and daily limits. Signing in again switches the user that the following
 * calls act for, so one test can play seller and buyer in turn. The fixture's helpers turn the
 * callback style of the API classes into plain return values by waiting for the answer. State
 * builds up within a test, so the order of its steps matters: later expectations rest on the bids
 * and balances left by earlier ones.
 */
#include "market/MarketDevServerFixture.h"

#include "src/market/auction/AuctionAPI.h"
#include "src/market/trade/TradeAPI.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

// An id to sign in with; the server's state keeps the account under "guest:" plus this id, which
// the coin checks below rely on.
constexpr char SELLER[] = "0a1b2c3d-0000-4000-8000-000000000001";
constexpr char BUYER[] = "0a1b2c3d-0000-4000-8000-000000000002";

// The devserver's trades and auctions as two users meet them.
class MarketServerTest : public MarketDevServerTest {
protected:
    // Waits for a (success, isTimeout) operation and gives its success.
    template <typename Start>
    bool Done(Start start) {
        // Empty means no answer yet, which a plain bool couldn't tell from a refusal. The callback
        // writes to this local by reference, so the function has to wait before it returns.
        std::optional<bool> ok;
        start([&](bool success, bool) { ok = success; });
        // A missing answer fails the test here, so the false returned for it can't pass for a
        // refusal inside an EXPECT_FALSE.
        EXPECT_TRUE(WaitFor([&] { return ok.has_value(); }));
        return ok.value_or(false);
    }
    // Waits for a (success, data, isTimeout) operation and gives its data, or nothing if it failed
    // or never answered. Data must be named by the caller, as it can't be deduced from the lambda.
    template <typename Data, typename Start>
    std::optional<Data> Fetch(Start start) {
        // Kept apart from data because a failed operation also counts as answered but leaves data
        // empty.
        bool done = false;
        std::optional<Data> data;
        start([&](bool success, Data value, bool) {
            done = true;
            if (success) data = std::move(value);
        });
        EXPECT_TRUE(WaitFor([&] { return done; }));
        return data;
    }

    // Puts the card copy up for auction at a minimum bid and a buy-now price.
    std::optional<AuctionData> CreateAuction(const std::string& cardId, int minimum, int buyNow) {
        // Only the card's id and the two prices are set. A refusal comes back as an empty
        // optional, which lets tests expect it.
        CreateAuctionBody body;
        body.attributes.auctioned_cards.push_back(Card{});
        body.attributes.auctioned_cards[0].card_id = cardId;
        body.attributes.b_price = minimum;
        body.attributes.sn_price = buyNow;
        return Fetch<AuctionData>([&](auto callback) { auctions.CreateAuction(ToJsonText(body), callback); });
    }

    // api belongs to the base fixture, which is constructed before these members and destroyed
    // after them, so the pointer stays valid.
    TradeAPI trades{&api};
    AuctionAPI auctions{&api};
};

TEST_F(MarketServerTest, AllTradesPageByExpiryThroughSeveralHundred) {
    ASSERT_TRUE(started);
    SignIn(SELLER);
    std::int64_t cursor = 0;
    std::size_t total = 0;
    // The cap of 20 pages, 600 rows at most, ends the loop even if the server kept returning full
    // pages.
    for (int page = 0; page < 20; ++page) {
        auto rows = Fetch<std::vector<TradeResponse>>([&](auto callback) {
            trades.GetTradesList(ETradeCellType::All, cursor, 30, {}, EMyTradeCellType::None, callback);
        });
        ASSERT_TRUE(rows);
        for (const auto& trade : *rows) {
            // Checks two things at once: rows ascend by expiry within a page, and a page starts
            // strictly after the last row of the one before. A repeated row would fail here.
            EXPECT_GT(trade.expires_at, cursor);
            cursor = trade.expires_at;
        }
        total += rows->size();
        // A page of fewer than 30 rows is the last. With 310 trades, for example, ten full pages
        // are followed by one of 10 and the loop stops.
        if (rows->size() < 30) break;
    }
    EXPECT_GE(total, 300u);
}

TEST_F(MarketServerTest, OnlyTheOwnerDeletesOrAnswersAndAnOfferIsAccepted) {
    ASSERT_TRUE(started);
    SignIn(SELLER);
    DirectTradeCreateModel model;
    model.offered_cards = {"m1-copy1"};  // a copy the seller holds: accepting moves it
    model.preferred_cards = {"m2"};
    auto created = Fetch<TradeResponse>([&](auto callback) { trades.CreateTrade(model, callback); });
    ASSERT_TRUE(created);
    ASSERT_FALSE(created->_id.empty());
    EXPECT_EQ(created->TradeType(), ETradeType::open);

    SignIn(BUYER);
    Card offered;
    offered.card_id = "m2-copy1";
    EXPECT_TRUE(Done([&](auto callback) { trades.CreateBid(created->_id, {offered}, callback); }));
    auto seen = Fetch<TradeDetailsModel>([&](auto callback) {
        trades.GetTradeDetails(created->_id, ETradeState::pending, "", callback);
    });
    ASSERT_TRUE(seen);
    ASSERT_EQ(seen->bids.size(), 1u);
    EXPECT_TRUE(seen->placed_bid) << "the buyer's own offer";
    // The state is worked out for the viewer and the given time: the buyer, having made an offer,
    // sees the trade as waiting.
    EXPECT_EQ(seen->TradeState(api.GetCurrentTimeStamp()), ETradeState::waiting) << "for the owner's answer";
    const std::string bidId = seen->bids[0]._id;
    // These two refusals must leave the trade and its offer untouched, since the seller accepts
    // that same offer below.
    EXPECT_FALSE(Done([&](auto callback) { trades.RejectTrade(created->_id, callback); })) << "not the owner";
    EXPECT_FALSE(Done([&](auto callback) { trades.AcceptBid(created->_id, bidId, false, callback); })) << "not a party";

    SignIn(SELLER);
    auto owners = Fetch<TradeDetailsModel>([&](auto callback) {
        trades.GetTradeDetails(created->_id, ETradeState::waiting, "", callback);
    });
    ASSERT_TRUE(owners);
    EXPECT_FALSE(owners->placed_bid) << "the offer is the buyer's";
    EXPECT_FALSE(Done([&](auto callback) { trades.DeleteBid(created->_id, bidId, callback); })) << "not its author";
    EXPECT_TRUE(Done([&](auto callback) { trades.AcceptBid(created->_id, bidId, false, callback); }));
    auto after = Fetch<TradeDetailsModel>([&](auto callback) {
        trades.GetTradeDetails(created->_id, ETradeState::pending, bidId, callback);
    });
    ASSERT_TRUE(after);
    EXPECT_EQ(after->TradeState(api.GetCurrentTimeStamp()), ETradeState::successful);
    // Compared with the user id the server reported for the offer, not with the sign-in id.
    EXPECT_EQ(after->accepted_bid_user_id, seen->bids[0].user_info.user_id);
}

TEST_F(MarketServerTest, AuctionBidsAreCheckedAgainstPricesAndCoins) {
    ASSERT_TRUE(started);
    SignIn(SELLER);
    auto auction = CreateAuction("m2-copy1", 100, 450);
    ASSERT_TRUE(auction);
    EXPECT_EQ(auction->buy_now_coins, 450);

    SignIn(BUYER);
    const std::string id = auction->_id;
    // 99 is one below the minimum and is refused; the minimum of 100 itself is enough for a first
    // bid.
    EXPECT_FALSE(Done([&](auto cb) { auctions.PlaceAuctionBid(id, R"({"attributes":{"bid_coins":99}})", cb); }));
    EXPECT_TRUE(Done([&](auto cb) { auctions.PlaceAuctionBid(id, R"({"attributes":{"bid_coins":100}})", cb); }));
    EXPECT_FALSE(Done([&](auto cb) { auctions.PlaceAuctionBid(id, R"({"attributes":{"bid_coins":100}})", cb); }))
        << "a second bid must top the first";
    EXPECT_FALSE(Done([&](auto cb) { auctions.BuyNowAuction(id, R"({"attributes":{"buy_now_price":450}})", cb); }))
        << "500 coins less the bid of 100 leave too few";

    SignIn(SELLER);
    EXPECT_FALSE(Done([&](auto cb) { auctions.DeleteAuction(id, cb); })) << "it has a bid";
    auto details = Fetch<AuctionData>([&](auto callback) { auctions.GetAnAuctionDetails(id, callback); });
    ASSERT_TRUE(details);
    // Only the accepted bid is stored; the refused 99 and the repeated 100 left no entry.
    ASSERT_EQ(details->bids.size(), 1u);
    EXPECT_EQ(details->bids[0].bid_coins, 100);
}

// A sale moves the coins: an outbid bidder gets the bid back, the buyer pays the buy-now price
// and the seller gets it less the tenth kept as the sale fee.
TEST_F(MarketServerTest, ASaleReturnsTheOutbidCoinsAndPaysTheSellerLessTheFee) {
    ASSERT_TRUE(started);
    constexpr char SECOND_BUYER[] = "0a1b2c3d-0000-4000-8000-000000000003";
    // Reads the balance from the server's own state, so it works for a user who isn't signed in at
    // the moment. Ask only for an existing account: for another id, operator[] would add null
    // entries to the state and get<int> would throw.
    const auto coinsOf = [&](const std::string& guestId) {
        int coins = -1;
        server->WithState([&](nlohmann::ordered_json& state) { coins = state["accounts"]["guest:" + guestId]["score"]["coins"].get<int>(); });
        return coins;
    };
    SignIn(SELLER);
    auto auction = CreateAuction("m2-copy1", 100, 300);
    ASSERT_TRUE(auction);
    const std::string id = auction->_id;
    EXPECT_EQ(coinsOf(SELLER), 450) << "500 less the listing fee of 50";

    SignIn(BUYER);
    ASSERT_TRUE(Done([&](auto cb) { auctions.PlaceAuctionBid(id, R"({"attributes":{"bid_coins":100}})", cb); }));
    EXPECT_EQ(coinsOf(BUYER), 400);
    SignIn(SECOND_BUYER);
    ASSERT_TRUE(Done([&](auto cb) { auctions.PlaceAuctionBid(id, R"({"attributes":{"bid_coins":150}})", cb); }));
    EXPECT_EQ(coinsOf(BUYER), 500) << "outbid: the 100 come back";
    EXPECT_EQ(coinsOf(SECOND_BUYER), 350);

    SignIn(BUYER);
    // The buyer no longer has a bid here, so the full 500 is available and 200 remains. Across the
    // three accounts 1500 coins become 200 + 500 + 720 = 1420; the missing 80 are the listing fee
    // of 50 and the sale fee of 30.
    ASSERT_TRUE(Done([&](auto cb) { auctions.BuyNowAuction(id, R"({"attributes":{"buy_now_price":300}})", cb); }));
    EXPECT_EQ(coinsOf(BUYER), 200);
    EXPECT_EQ(coinsOf(SECOND_BUYER), 500) << "the sale returns the waiting bid of 150, once";
    EXPECT_EQ(coinsOf(SELLER), 720) << "450 and the price of 300 less its fee of 30";
}

TEST_F(MarketServerTest, AnAuctionNeedsAnOwnedFreeCopyAndTheDayHasALimitOfThree) {
    ASSERT_TRUE(started);
    SignIn(SELLER);
    auto create = [&](const std::string& cardId) { return CreateAuction(cardId, 100, 200).has_value(); };
    // The sample collection: design m6 has two copies, m1 one, m3 none.
    EXPECT_FALSE(create("c1")) << "not a copy of the collection";
    EXPECT_FALSE(create("m3-copy1")) << "a design the user lacks";
    EXPECT_FALSE(create("m1-copy2")) << "one copy more than owned";
    EXPECT_FALSE(create("m6-copy"));
    EXPECT_TRUE(create("m6-copy1"));
    EXPECT_FALSE(create("m6-copy1")) << "already in a running auction";
    EXPECT_TRUE(create("m6-copy2"));
    // The third success, after five refusals: refused attempts don't use up the day's limit.
    EXPECT_TRUE(create("m1-copy1"));
    // This shows the limit only while the sample collection holds a copy of m4; without one the
    // refusal would have another cause.
    EXPECT_FALSE(create("m4-copy1")) << "the fourth of the day";
}

}  // namespace
}  // namespace game::testing
