/*
 * Plays trades and auctions to their end with several signed-in users, then checks where cards and
 * coins went. The helpers wrap the endpoints and return ids or status codes; the tests compare
 * CardIds and Coins around each settlement and repeat finished actions to show that they have no
 * second effect. Sign-in order matters, because user ids are numbered in that order and a moved
 * card's new id contains its former owner's.
 */
#include "SignedInFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace devserver::testing {
namespace {

using nlohmann::ordered_json;

bool Has(const std::vector<std::string>& ids, const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

class MarketSettlementTest : public SignedInTest {
protected:
    // Returns the new trade's id, which goes into the paths of later calls, or an empty string if
    // the reply holds none.
    std::string CreateTrade(const std::string& token, const std::string& offered) {
        const JsonReply reply = Call("POST", "/trade-service/v5/trade", token,
                                     ordered_json{{"attributes", {{"trade_type", "open"}, {"offered_cards", {offered}}, {"preferred_cards", {"m2"}}}}});
        EXPECT_EQ(reply.status, 200) << reply.body.dump();
        return reply.body["data"].value("_id", "");
    }
    // The id of the bid that the token's user placed.
    std::string Bid(const std::string& token, const std::string& trade, const std::string& card) {
        // The id is not taken from this reply: the trade is read back and searched for the bid
        // whose user matches the token. The first match is returned, so a user should have one bid
        // per trade.
        EXPECT_EQ(Call("POST", "/trade-service/v5/new_trade/" + trade + "/bid", token,
                       ordered_json{{"attributes", {{"proposed_cards", {card}}}}}).status, 200);
        const std::string me = Me(token).value("user_id", "");
        const JsonReply details = Call("GET", "/trade-service/v5/trade/" + trade, token);
        for (const auto& bid : details.body["data"]["bids"])
            if (bid["user_info"].value("user_id", "") == me) return bid.value("_id", "");
        // Reached when the user has no bid on the trade; callers assert that the id is not empty.
        return "";
    }
    // The answer, accept or reject, is the last segment of the path. Only the status is returned,
    // since refusals are expected as often as successes.
    int Answer(const std::string& token, const std::string& trade, const std::string& bid, const char* answer) {
        return Call("PUT", "/trade-service/v5/new_trade/" + trade + "/bid/" + bid + "/" + answer, token).status;
    }
    // An empty result means the auction was refused, which the tests use as an expected outcome
    // too.
    std::string CreateAuction(const std::string& token, const std::string& card) {
        const JsonReply reply = Call("POST", "/auction-service/create", token,
                                     ordered_json{{"attributes", {{"auctioned_cards", {{{"card_id", card}}}}, {"b_price", 100}, {"sn_price", 300}}}});
        return reply.status == 200 ? reply.body["data"].value("_id", "") : "";
    }
    // Moves the end into the past by editing the server's state, so no test has to wait. It
    // settles nothing itself; the outcome is looked at by reading the auction afterwards.
    void Expire(const std::string& auction) {
        server->WithState([&](ordered_json& state) {
            for (auto& a : state["market"]["auctions"])
                if (a["_id"] == auction) a["expires_at"] = 1;
        });
    }
    ordered_json Auction(const std::string& token, const std::string& auction) {
        return Call("GET", "/auction-service/auctions/" + auction, token).body["data"];
    }
};

// An offer is answered once: accepting it ends the trade and moves the cards between the two
// users, so each collection shows the swap; nothing more may be accepted, rejected or revised.
TEST_F(MarketSettlementTest, AnAcceptedOfferMovesTheCardsAndEndsTheTrade) {
    const std::string ann = SignIn("ann");  // dev-user-1
    const std::string bob = SignIn("bob");  // dev-user-2
    const std::string cid = SignIn("cid");
    const std::string trade = CreateTrade(ann, "m1-copy1");
    const std::string bobs = Bid(bob, trade, "m2-copy1");
    const std::string cids = Bid(cid, trade, "m5-copy1");
    ASSERT_FALSE(bobs.empty());
    ASSERT_FALSE(cids.empty());
    // Rejecting one offer leaves the trade open for the others, so Bob's can still be accepted
    // below.
    EXPECT_EQ(Answer(ann, trade, cids, "reject"), 200);
    EXPECT_EQ(Answer(ann, trade, cids, "accept"), 400) << "a rejected offer stays rejected";
    EXPECT_EQ(Answer(ann, trade, bobs, "accept"), 200);

    const auto annCards = CardIds(ann);
    const auto bobCards = CardIds(bob);
    EXPECT_FALSE(Has(annCards, "m1-copy1"));
    EXPECT_TRUE(Has(bobCards, "m1-copy1-from-dev-user-1")) << "Bob's own sample copy keeps its id";
    EXPECT_FALSE(Has(bobCards, "m2-copy1"));
    EXPECT_TRUE(Has(annCards, "m2-copy1-from-dev-user-2"));
    // One card went each way between accounts that began with the same number of cards.
    EXPECT_EQ(annCards.size(), bobCards.size());
    EXPECT_TRUE(Has(CardIds(cid), "m5-copy1")) << "the rejected offer moved nothing";

    EXPECT_EQ(Answer(ann, trade, bobs, "accept"), 400) << "accepted twice";
    EXPECT_EQ(Answer(ann, trade, bobs, "reject"), 400) << "rejected after the accept";
    EXPECT_EQ(Call("PUT", "/trade-service/v5/new_trade/update", ann,
                   ordered_json{{"attributes", {{"trade_id", trade}, {"offered_cards", {"m5-copy1"}}, {"preferred_cards", {"m2"}}}}}).status,
              400) << "a finished trade is not revised";
    // Bob cannot withdraw the offer that was accepted.
    EXPECT_EQ(Call("DELETE", "/trade-service/v5/trade/" + trade + "/bid/" + bobs + "/delete", bob).status, 400);
    EXPECT_EQ(Call("POST", "/trade-service/v5/new_trade/" + trade + "/bid", cid,
                   ordered_json{{"attributes", {{"proposed_cards", {"m5-copy1"}}}}}).status, 400) << "no offers after the end";
    const ordered_json details = Call("GET", "/trade-service/v5/trade/" + trade, bob).body["data"];
    EXPECT_EQ(details.value("status", ""), "successful");
    EXPECT_EQ(details.value("accepted_bid_user_id", ""), "dev-user-2");

    // The copy that left Ann cannot be traded by her again.
    const std::string again = CreateTrade(ann, "m1-copy1");
    const std::string offer = Bid(cid, again, "m5-copy1");
    EXPECT_EQ(Answer(ann, again, offer, "accept"), 400);
    EXPECT_TRUE(Has(CardIds(cid), "m5-copy1"));
}

// A sold copy leaves its seller for the buyer: it cannot be auctioned again, and the buyer can.
TEST_F(MarketSettlementTest, BuyNowMovesTheCardAndTheSoldCopyIsNotAuctionedAgain) {
    const std::string seller = SignIn("seller");  // dev-user-1
    const std::string buyer = SignIn("buyer");
    SetCoins(buyer, 5'000'000'000);  // coins are 64-bit
    const std::string auction = CreateAuction(seller, "m6-copy1");
    ASSERT_FALSE(auction.empty());
    // Listing costs 50 of the 500 coins a new account has, paid when the auction is created.
    EXPECT_EQ(Coins(seller), 450);
    ASSERT_EQ(Call("POST", "/auction-service/auctions/" + auction + "/buyNow", buyer,
                   ordered_json{{"attributes", {{"buy_now_price", 300}}}}).status, 200);
    EXPECT_EQ(Coins(buyer), 4'999'999'700);
    // The price of 300 less a tenth is 270, and 450 + 270 makes 720. The buyer pays the full 300.
    EXPECT_EQ(Coins(seller), 720);
    EXPECT_FALSE(Has(CardIds(seller), "m6-copy1"));
    EXPECT_TRUE(Has(CardIds(buyer), "m6-copy1-from-dev-user-1"));
    // Unlike a trade, an auction of a copy the seller no longer holds is refused on creation.
    EXPECT_TRUE(CreateAuction(seller, "m6-copy1").empty()) << "the sold copy";
    EXPECT_FALSE(CreateAuction(buyer, "m6-copy1-from-dev-user-1").empty()) << "the bought copy is the buyer's";
}

// At its end the top bid still waiting buys the card; a lower bid got its coins back when it was
// outbid; an auction that ends without a bid ends unsold.
TEST_F(MarketSettlementTest, AnExpiredAuctionIsSettledWithItsTopBid) {
    const std::string seller = SignIn("seller");  // dev-user-1
    const std::string low = SignIn("low");
    const std::string top = SignIn("top");
    const std::string auction = CreateAuction(seller, "m1-copy1");
    const std::string unsold = CreateAuction(seller, "m5-copy1");
    ASSERT_FALSE(auction.empty());
    const auto bid = [&](const std::string& token, int coins) {
        return Call("POST", "/auction-service/auctions/" + auction + "/bid", token, ordered_json{{"attributes", {{"bid_coins", coins}}}}).status;
    };
    ASSERT_EQ(bid(low, 150), 200);
    ASSERT_EQ(bid(top, 200), 200);
    // Coins are taken when a bid is placed, not at the end. Low went from 500 to 350 and got the
    // 150 back once the bid of 200 came in; top is left with 300.
    EXPECT_EQ(Coins(low), 500);
    EXPECT_EQ(Coins(top), 300);
    Expire(auction);
    Expire(unsold);
    const ordered_json settled = Auction(top, auction);
    EXPECT_EQ(settled.value("status", ""), "completed");
    // The winning 200 less a tenth.
    EXPECT_EQ(settled.value("final_coins_trnsfr", 0), 180);
    EXPECT_EQ(Auction(top, unsold).value("status", ""), "expired");
    EXPECT_EQ(Coins(seller), 400 + 180) << "two listing fees, then the price less its fee";
    // Settling must not charge the winner again, as the 200 was already taken with the bid.
    EXPECT_EQ(Coins(top), 300) << "the top bid paid for the card";
    EXPECT_EQ(Coins(low), 500);
    EXPECT_TRUE(Has(CardIds(top), "m1-copy1-from-dev-user-1"));
    EXPECT_FALSE(Has(CardIds(seller), "m1-copy1"));
    // The unsold card stays with the seller, though the listing fee is not returned.
    EXPECT_TRUE(Has(CardIds(seller), "m5-copy1"));
    // Settled once: a later call pays nothing more.
    Auction(top, auction);
    EXPECT_EQ(Coins(seller), 580);
}

}  // namespace
}  // namespace devserver::testing
