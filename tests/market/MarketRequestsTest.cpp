/*
 * Checks the exact HTTP request behind each trade and auction call in a table: method, path with
 * query, body and authentication headers. The test signs in once, then walks rows that pair a call
 * with the request it must produce. For each row it clears the dev server's record, starts the
 * call, waits for the callback and compares the single request recorded. Bodies are compared as
 * text, not as parsed JSON, so a changed key order or a dropped field fails the row.
 */
#include "market/MarketDevServerFixture.h"

#include "src/market/auction/AuctionAPI.h"
#include "src/market/trade/TradeAPI.h"

#include "engine/formats/Md5.h"

#include <functional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// The filter body as the lists send it, with the values a screen sets.
std::string Filter(int level, const std::string& keyword, int sortBy, int sortOrder, bool featured, int cardType) {
    // The keys stand in the order the client must write them, since the comparison is on text. The
    // keyword goes in unescaped, so pass only text that needs no JSON escapes, such as "qb"; a
    // quote in it would break the expected body.
    return R"({"attributes":{"level":)" + std::to_string(level) + R"(,"keyword":")" + keyword +
           R"(","albumNames":[],"teams":[],"collections":"","collectionIds":[],"groups":[],"positions":[],"sortBy":)" +
           std::to_string(sortBy) + R"(,"sortOrder":)" + std::to_string(sortOrder) + R"(,"is_featured":)" +
           (featured ? "true" : "false") + R"(,"is_L_N":true,"filter_card_type":)" + std::to_string(cardType) +
           R"(,"usr_crds_cnt":0,"lock_type":[],"src_typ":"","filterBy":0,"safe_cards":true}})";
}

// Sets what the cases vary, plus sortBy 5. The other fields stay at the model's defaults, so a
// changed default can surface as a body mismatch.
FilterBody Body(int level, const std::string& keyword, int cardType) {
    FilterBody body;
    body.attributes.level = level;
    body.attributes.keyword = keyword;
    body.attributes.filter_card_type = cardType;
    body.attributes.sortBy = 5;
    return body;
}

// Gives the card two different ids so that the offer case can tell which one is sent: "c7" gets
// the meta id "meta-c7", and only "c7" may appear in the body.
Card CardWithId(const std::string& id) {
    Card card;
    card.card_id = id;
    card.card_meta_id = "meta-" + id;
    return card;
}

struct Sent {
    const char* name;
    // Starts the operation; done runs once its callback has run.
    std::function<void(const TradeAPI&, const AuctionAPI&, std::function<void()> done)> call;
    const char* method;
    std::string target;  // path and query as sent
    // Exact text, empty for a call that sends no body. It also enters the expected signature.
    std::string body;
};

std::string Header(const devserver::DevRequest& request, const std::string& name) {
    return request.Header(name).value_or("<none>");
}

TEST_F(MarketDevServerTest, EveryRequestGoesOutByteExactAndSigned) {
    ASSERT_TRUE(started);
    // Must come before the rows run: each one expects this token in its Authorization header and
    // in its signature.
    const std::string token = SignIn("5b1c0a2e-7d3f-4e6a-8b9c-0d1e2f3a4b5c");
    ASSERT_FALSE(token.empty());

    // trade_type and friend_id are left alone here. The expected open body still says "open" and
    // has no friend_id key, while the direct copy below must show both values it sets.
    DirectTradeCreateModel open;
    open.user_level = 4;
    open.offered_cards = {"c1", "c2"};
    open.preferred_cards = {"m9"};
    open.trade_message = "hi";
    DirectTradeCreateModel direct = open;
    direct.trade_type = "direct";
    direct.friend_id = "trader-3";
    CreateTradeMatchBody match;
    match.attributes.user_level = 2;
    match.attributes.offered_cards = {"c5"};
    match.attributes.preferred_cards = {"m1"};
    // Not in sorted order, so the row also shows that the users are sent in the order given.
    match.attributes.selected_bid_users = {"trader-2", "trader-1"};
    UpdateTradeBody update;
    update.attributes.offered_cards = {"c4"};
    update.attributes.preferred_cards = {"m2"};
    update.attributes.trade_id = "t1";
    update.attributes.bid_id = "b1";
    // This text and the next serve both as argument and as expected body: they must go through
    // unchanged.
    const std::string matchBody = R"({"attributes":{"card_meta_id":"m1","preferred_user_id":""}})";
    const std::string auctionBody = R"({"attributes":{"auctioned_cards":[{"card_id":"c1"}],"b_price":100}})";

    // done is captured by value because the callback may run after the starting call has returned,
    // when a reference to the parameter would dangle. The success flag is ignored: a row is about
    // the request sent, so it passes even if the server refuses the operation.
    auto ok2 = [](std::function<void()> done) { return [done](bool, bool) { done(); }; };
    // The middle argument is the operation's result, whose type differs between calls; auto lets
    // one adapter serve them.
    auto ok3 = [](std::function<void()> done) { return [done](bool, auto, bool) { done(); }; };
    const std::string t = "/trade-service/";
    // The lambdas capture the models and adapters above by reference, so the table must not
    // outlive this test body.
    const std::vector<Sent> cases = {
        {"all trades", [&](auto& trade, auto&, auto done) {
             // The card type goes in as 2 but is expected as 0: the list of all trades resets that
             // filter, while the "no list" row below keeps its 2.
             trade.GetTradesList(ETradeCellType::All, 0, 30, Body(7, "qb", 2), EMyTradeCellType::None, ok3(done));
         }, "PUT", t + "v5/trade?t=0&l=30&type=all", Filter(7, "qb", 5, 1, false, 0)},
        {"active", [&](auto& trade, auto&, auto done) {
             // For Alerts the last enum picks the path: Active asks new_trade with type=alert,
             // while Completed and None both ask myTrades without a type.
             trade.GetTradesList(ETradeCellType::Alerts, 1700000000, 30, Body(7, "", 0), EMyTradeCellType::Active, ok3(done));
         }, "PUT", t + "v5/new_trade?t=1700000000&l=30&type=alert", Filter(7, "", 5, 1, false, 0)},
        {"completed", [&](auto& trade, auto&, auto done) {
             trade.GetTradesList(ETradeCellType::Alerts, 5, 30, Body(7, "", 1), EMyTradeCellType::Completed, ok3(done));
         }, "PUT", t + "v5/myTrades?t=5&l=30", Filter(7, "", 5, 1, false, 1)},
        {"no list", [&](auto& trade, auto&, auto done) {
             trade.GetTradesList(ETradeCellType::Alerts, 5, 30, Body(7, "", 2), EMyTradeCellType::None, ok3(done));
         }, "PUT", t + "v5/myTrades?t=5&l=30", Filter(7, "", 5, 1, false, 2)},
        {"rejected", [&](auto& trade, auto&, auto done) {
             // The start value is a string here and must be percent-encoded: the space in "17 00"
             // is sent as %20. This callback takes four arguments, so neither adapter fits.
             trade.GetMyTrades(Body(7, "", 2), "17 00", 30, [done](bool, auto, auto, bool) { done(); });
         }, "PUT", t + "v5/myTrades/rejected?t=17%2000&l=30", Filter(7, "", 5, 1, false, 2)},
        {"open trade", [&](auto& trade, auto&, auto done) { trade.CreateTrade(open, ok3(done)); }, "POST", t + "v5/trade",
         R"({"attributes":{"user_level":4,"offered_cards":["c1","c2"],"preferred_cards":["m9"],"expiry_time":24,)"
         R"("is_featured":false,"trade_message":"hi","trade_type":"open"}})"},
        {"direct trade", [&](auto& trade, auto&, auto done) { trade.CreateTrade(direct, ok3(done)); }, "POST", t + "v5/trade",
         R"({"attributes":{"user_level":4,"offered_cards":["c1","c2"],"preferred_cards":["m9"],"expiry_time":24,)"
         R"("is_featured":false,"trade_message":"hi","trade_type":"direct","friend_id":"trader-3"}})"},
        {"trade match", [&](auto& trade, auto&, auto done) { trade.CreateTradeMatch(match, ok3(done)); }, "POST",
         t + "v5/trade",
         R"({"attributes":{"user_level":2,"offered_cards":["c5"],"preferred_cards":["m1"],"expiry_time":24,)"
         R"("is_featured":false,"trade_message":"","selected_bid_users":["trader-2","trader-1"],"trade_type":"matching"}})"},
        {"update", [&](auto& trade, auto&, auto done) { trade.UpdateTrade(update, ok3(done)); }, "PUT",
         t + "v5/new_trade/update",
         R"({"attributes":{"offered_cards":["c4"],"preferred_cards":["m2"],"trade_id":"t1","bid_id":"b1"}})"},
        {"details", [&](auto& trade, auto&, auto done) { trade.GetTradeDetails("t1", ETradeState::pending, "", ok3(done)); },
         "GET", t + "v5/trade/t1?type=alert", ""},
        {"details of an offer", [&](auto& trade, auto&, auto done) {
             // Both ids need escaping: the slash in "t/1" becomes %2F, so it doesn't split the
             // path, and the space in "b 1" becomes %20. With an empty bid id, as in the row
             // before, the bid_id parameter is left out.
             trade.GetTradeDetails("t/1", ETradeState::pending, "b 1", ok3(done));
         }, "GET", t + "v5/trade/t%2F1?type=alert&bid_id=b%201", ""},
        {"reject trade", [&](auto& trade, auto&, auto done) { trade.RejectTrade("t2", ok2(done)); }, "DELETE",
         t + "v5/trade/t2/delete", ""},
        {"offer", [&](auto& trade, auto&, auto done) {
             trade.CreateBid("t3", {CardWithId("c7"), CardWithId("c8")}, ok2(done));
         }, "POST", t + "v5/new_trade/t3/bid", R"({"attributes":{"proposed_cards":["c7","c8"]}})"},
        {"accept", [&](auto& trade, auto&, auto done) { trade.AcceptBid("t1", "b1", false, ok2(done)); }, "PUT",
         t + "v5/new_trade/t1/bid/b1/accept", ""},
        {"accept a match", [&](auto& trade, auto&, auto done) { trade.AcceptBid("t1", "b1", true, ok2(done)); }, "PUT",
         t + "v5/new_trade/t1/bid/b1/accept?type=matching", ""},
        {"reject offer", [&](auto& trade, auto&, auto done) { trade.RejectBid("t1", "b1", ok2(done)); }, "PUT",
         t + "v5/new_trade/t1/bid/b1/reject", ""},
        {"delete offer", [&](auto& trade, auto&, auto done) { trade.DeleteBid("t1", "b1", ok2(done)); }, "DELETE",
         t + "v5/trade/t1/bid/b1/delete", ""},
        {"matched users", [&](auto& trade, auto&, auto done) { trade.GetTradeMatchesList(matchBody, 2, ok3(done)); },
         "POST", "/inventory-service/v6/trade/matchingUsers?p=2", matchBody},
        {"create auction", [&](auto&, auto& auction, auto done) { auction.CreateAuction(auctionBody, ok3(done)); }, "POST",
         "/auction-service/create", auctionBody},
        {"featured auctions", [&](auto&, auto& auction, auto done) {
             // The search text in the last argument replaces the body's own keyword: "old" goes
             // in, "ro" is sent. The featured flag shows in the query alone; the body still says
             // false.
             FilterBody body = Body(3, "old", 0);
             auction.GetAllAuction(body, "0", "30", "true", EAuctionType::FeaturedAuction, ok3(done), "ro");
         }, "PUT", "/auction-service/auctions?featured=true&l=30&t=0", Filter(3, "ro", 5, 1, false, 0)},
        {"all auctions", [&](auto&, auto& auction, auto done) {
             FilterBody body = Body(3, "", 0);
             auction.GetAllAuction(body, "1700000100", "30", "false", EAuctionType::AllAuction, ok3(done), "");
         }, "PUT", "/auction-service/auctions?featured=false&l=30&t=1700000100", Filter(3, "", 5, 1, false, 0)},
        {"my auctions", [&](auto&, auto& auction, auto done) {
             // This list overrides the sort: Body sets sortBy 5, but sortBy 2 with sortOrder 2 is
             // sent. The featured argument doesn't appear in the query.
             FilterBody body = Body(3, "", 0);
             auction.GetAllAuction(body, "99", "30", "false", EAuctionType::MyAuction, ok3(done), "");
         }, "PUT", "/auction-service/my-auctions?l=30&t=99", Filter(3, "", 2, 2, false, 0)},
        {"auction", [&](auto&, auto& auction, auto done) { auction.GetAnAuctionDetails("a1", ok3(done)); }, "GET",
         "/auction-service/auctions/a1", ""},
        {"bid", [&](auto&, auto& auction, auto done) {
             auction.PlaceAuctionBid("a1", R"({"attributes":{"bid_coins":120}})", ok2(done));
         }, "POST", "/auction-service/auctions/a1/bid", R"({"attributes":{"bid_coins":120}})"},
        {"buy now", [&](auto&, auto& auction, auto done) {
             auction.BuyNowAuction("a1", R"({"attributes":{"buy_now_price":400}})", ok2(done));
         }, "POST", "/auction-service/auctions/a1/buyNow", R"({"attributes":{"buy_now_price":400}})"},
        {"delete auction", [&](auto&, auto& auction, auto done) { auction.DeleteAuction("a1", ok2(done)); }, "DELETE",
         "/auction-service/auctions/a1/delete", ""},
    };
    const TradeAPI trades(&api);
    const AuctionAPI auctions(&api);
    for (const Sent& c : cases) {
        // Drops what was recorded earlier, including by the previous row, so the count of one
        // below speaks for this call alone.
        server->ClearRequests();
        int answered = 0;
        c.call(trades, auctions, [&answered] { ++answered; });
        // The request can be inspected only after the answer has arrived; a call that never
        // answers ends the test here with the row's name.
        ASSERT_TRUE(WaitFor([&] { return answered > 0; })) << c.name;
        EXPECT_EQ(answered, 1) << c.name;
        const auto requests = server->Requests();
        ASSERT_EQ(requests.size(), 1u) << c.name;
        const devserver::DevRequest& sent = requests[0];
        EXPECT_EQ(sent.method, c.method) << c.name;
        // The question mark is put back only when there is a query, so a bare path such as
        // "/auction-service/create" compares as it is.
        EXPECT_EQ(sent.query.empty() ? sent.path : sent.path + "?" + sent.query, c.target) << c.name;
        EXPECT_EQ(sent.body, c.body) << c.name;
        // Only GET goes without a content type; a DELETE or PUT with an empty body still names
        // JSON.
        EXPECT_EQ(Header(sent, "Content-Type"), std::string(c.method) == "GET" ? "<none>" : "application/json") << c.name;
        EXPECT_EQ(Header(sent, "Authorization"), "Bearer " + token) << c.name;
        // The signature is the MD5 hex of the whole Authorization value, the salt, the nonce and
        // the body, in that order. The nonce is read back from the request, as the test can't
        // predict it. With an empty body the hashed text ends at the nonce.
        EXPECT_EQ(Header(sent, "signature"), engine::Md5Hex("Bearer " + token + "test-salt" + Header(sent, "nonce") + c.body))
            << c.name;
    }
}

}  // namespace
}  // namespace game::testing
