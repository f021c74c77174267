/*
 * Tests the trade matching rules without a server or screen: the window of matched users, the
 * texts shown with it, the request bodies built from chosen cards, and who the other party of a
 * trade is. The window test feeds a series of replies to one object, so each row starts from the
 * state the previous row left. The remaining tests call functions with fixed input and compare
 * exact text or fields.
 */
#include "src/market/match/MatchRules.h"

#include "src/base/JsonRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

// Makes count users with consecutive ids: Users(4, 4) gives u4 to u7.
std::vector<TradeMatchData> Users(int from, int count) {
    std::vector<TradeMatchData> users;
    for (int i = from; i < from + count; ++i) users.push_back({.u_id = "u" + std::to_string(i)});
    return users;
}

// Joins the ids with single spaces in window order, so one string comparison checks both content
// and order.
std::string Ids(const std::vector<TradeMatchData>& users) {
    std::string ids;
    for (const auto& user : users) ids += (ids.empty() ? "" : " ") + user.u_id;
    return ids;
}

// Each row is one confirm on the same give screen: the reply, then the window and the page the
// next confirm asks.
TEST(MatchWindowTest, PagingFollowsTheRepliesAsAWindowOfTen) {
    // shown is what OnReply must return; window and page are the state after the reply.
    struct Step {
        std::vector<TradeMatchData> reply;
        bool shown;
        std::string window;
        int page;
    };
    // When a short reply would take the window past ten, as many of the oldest users leave as the
    // reply brings. In the fourth row 7 + 5 is 12, so u1 to u5 go. In the last row three arrive at
    // a full window, so u20 to u22 go, and the repeated u28 and u29 leave eight users, not ten.
    const std::vector<Step> steps = {
        {{}, false, "", 0},                                     // nobody yet: no match, nothing moves
        {Users(1, 3), true, "u1 u2 u3", 1},                     // the first non-empty reply advances
        {Users(4, 4), true, "u1 u2 u3 u4 u5 u6 u7", 1},         // short: appended, same page next
        {Users(8, 5), true, "u6 u7 u8 u9 u10 u11 u12", 1},      // over ten: the five oldest go
        {{}, true, "u6 u7 u8 u9 u10 u11 u12", 1},               // a later empty reply shows the window
        {Users(20, 10), true, "u20 u21 u22 u23 u24 u25 u26 u27 u28 u29", 2},  // exactly 10 replace it
        {Users(28, 3), true, "u23 u24 u25 u26 u27 u28 u29 u30", 2},  // repeats kept once
    };
    // One window lives through all steps; a fresh one per step would lose the page and the earlier
    // users.
    match::MatchWindow window;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        EXPECT_EQ(window.OnReply(steps[i].reply), steps[i].shown);
        EXPECT_EQ(Ids(window.users()), steps[i].window);
        EXPECT_EQ(window.page(), steps[i].page);
        EXPECT_LE(window.users().size(), 10u);
    }
}

// Here the repeat lies within a single reply; u1 keeps its first place.
TEST(MatchWindowTest, AFirstReplyWithRepeatsKeepsEachUserOnce) {
    match::MatchWindow window;
    std::vector<TradeMatchData> reply = Users(1, 2);
    reply.push_back({.u_id = "u1"});
    ASSERT_TRUE(window.OnReply(reply));
    EXPECT_EQ(Ids(window.users()), "u1 u2");
}

TEST(MatchTextsTest, HeaderAndCardCounts) {
    EXPECT_EQ(match::MatchesHeader(1), "TOP MATCH FOR YOUR TRADE");
    EXPECT_EQ(match::MatchesHeader(10), "TOP 10 MATCHES FOR YOUR TRADE");
    EXPECT_EQ(match::MatchesHeader(2), "TOP 2 MATCHES FOR YOUR TRADE");
    // Below a million the number is written plainly, without separators. From there it is rounded
    // to whole millions, halves upwards: 1499999 gives 1 and 1500000 gives 2. Separators appear in
    // the millions, as 1234567890 rounds to 1,235.
    const std::vector<std::pair<long long, std::string>> counts = {
        {0, "0"}, {999999, "999999"}, {1000000, "1 M"}, {1499999, "1 M"}, {1500000, "2 M"},
        {12345678, "12 M"}, {1234567890, "1,235 M"},
    };
    for (const auto& [n, text] : counts) EXPECT_EQ(match::CardCountText(n), text) << n;
    EXPECT_EQ(match::LimitText(1), "CARD ALREADY IN PLACE");
    EXPECT_EQ(match::LimitText(9), "CARDS ALREADY IN PLACE");
}

Card C(const std::string& id, const std::string& meta) {
    Card card;
    card.card_id = id;
    card.card_meta_id = meta;
    return card;
}

TEST(MatchBodiesTest, CreateUpdateSearchAndOpenTradeBodiesAreExact) {
    // Wanted cards are named by their design, so the copy id may be empty; offered cards are sent
    // by copy id. Swapping the two lists would send the wrong kind of id.
    const std::vector<Card> want = {C("", "m1")};
    const std::vector<Card> give = {C("g1", "m5"), C("g2", "m6")};
    EXPECT_EQ(match::SearchBody(want), R"({"attributes":{"card_meta_id":"m1","preferred_user_id":""}})");
    EXPECT_EQ(ToJsonText(match::CreateBody(7, want, give, {{.u_id = "u3"}, {.u_id = "u1"}}, "hi")),
              R"({"attributes":{"user_level":7,"offered_cards":["g1","g2"],"preferred_cards":["m1"],"expiry_time":24,)"
              R"("is_featured":false,"trade_message":"hi","selected_bid_users":["u3","u1"],"trade_type":"matching"}})");
    TradeResponse trade;
    trade._id = "t9";
    trade.bid_id = "b4";
    // p1 has a copy id, yet its meta id m2 is what goes into preferred_cards. The trade's _id and
    // bid_id are sent as trade_id and bid_id.
    EXPECT_EQ(ToJsonText(match::UpdateBody(trade, {C("p1", "m2"), C("", "m1")}, give)),
              R"({"attributes":{"offered_cards":["g1","g2"],"preferred_cards":["m2","m1"],"trade_id":"t9","bid_id":"b4"}})");
    // Unlike the two bodies above, this one serializes without the attributes wrapper.
    EXPECT_EQ(ToJsonText(match::OpenTradeBody(7, want, give)),
              R"({"user_level":7,"offered_cards":["g1","g2"],"preferred_cards":["m1"],"expiry_time":24,)"
              R"("is_featured":false,"trade_message":"","trade_type":"open","friend_id":null})");  // no friend: sent as an open trade
}

TEST(MatchBodiesTest, TheOtherPartyAndTheUpdateTextDependOnWhoCreatedTheTrade) {
    TradeResponse trade;
    trade.user_info->user_id = "creator";
    trade.user_info->nick_name = "CREATOR";
    // friend_details starts out empty and must be created before its fields are set.
    trade.friend_details.emplace();
    trade.friend_details->user_id = "partner";
    trade.friend_details->nick_name = "PARTNER";
    trade.friend_details->profile_picture = "pic.png";
    // The second argument is the viewer: the creator gets the friend's details, and the friend
    // gets the creator's.
    const TradeMatchData toPartner = match::OtherParty(trade, "creator");
    EXPECT_EQ(toPartner.u_id, "partner");
    EXPECT_EQ(toPartner.user_full_name, "PARTNER");
    EXPECT_EQ(toPartner.user_profile_img, "pic.png");
    const TradeMatchData toCreator = match::OtherParty(trade, "partner");
    EXPECT_EQ(toCreator.u_id, "creator");
    EXPECT_EQ(toCreator.user_full_name, "CREATOR");
    EXPECT_EQ(match::UpdateSuccessText(trade, "creator"), "YOUR TRADE OFFER HAS BEEN REVISED!");
    EXPECT_EQ(match::UpdateSuccessText(trade, "partner"), "YOUR COUNTER OFFER HAS BEEN SENT!");
}

}  // namespace
}  // namespace game::testing
