/*
 * Checks how trade records derive their state, kind and ownership from raw fields, and how they
 * are read from and written to JSON. The state rules take the current time or the remaining time
 * as an argument, so the cases need no clock and can sit exactly on the expiry. Tables of cases
 * run through one loop that prints the inputs when a case fails. The writing tests compare the
 * full text, so a changed key order or default fails them.
 */
#include "src/market/trade/TradeBodies.h"
#include "src/market/trade/TradeRecords.h"
#include "src/model/TradeResponse.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

constexpr std::int64_t TRADE_RECORDS_NOW = 1700000000;

TradeResponse Trade(const std::string& status, std::int64_t expiresAt, const std::string& accepted = "") {
    TradeResponse trade;
    trade.status = status;
    trade.expires_at = expiresAt;
    trade.accepted_bid_user_id = accepted;
    return trade;
}

TEST(TradeRecordsTest, TradeStateFollowsStatusAndTimeLeft) {
    struct Case {
        const char* status;
        std::int64_t expiresAt;
        const char* accepted;
        ETradeState state;
    };
    // The time left matters only for pending and waiting, and zero left is already closed: NOW + 1
    // is pending, NOW is Closed. A rejected trade that names an accepted bidder counts as Closed.
    // Letter case is ignored, and an unknown or empty status reads as pending even after the
    // expiry.
    const std::vector<Case> cases = {
        {"pending", TRADE_RECORDS_NOW + 1, "", ETradeState::pending},
        {"pending", TRADE_RECORDS_NOW, "", ETradeState::Closed},
        {"pending", TRADE_RECORDS_NOW - 1, "", ETradeState::Closed},
        {"waiting", TRADE_RECORDS_NOW + 1, "", ETradeState::waiting},
        {"waiting", TRADE_RECORDS_NOW, "", ETradeState::Closed},
        {"successful", TRADE_RECORDS_NOW - 100, "", ETradeState::successful},
        {"rejected", TRADE_RECORDS_NOW + 100, "", ETradeState::Rejected},
        {"rejected", TRADE_RECORDS_NOW + 100, "u7", ETradeState::Closed},
        {"closed", TRADE_RECORDS_NOW + 100, "", ETradeState::Closed},
        {"expired", TRADE_RECORDS_NOW + 100, "", ETradeState::Closed},
        {"Rejected", TRADE_RECORDS_NOW + 100, "", ETradeState::Rejected},
        {"PENDING", TRADE_RECORDS_NOW - 1, "", ETradeState::Closed},
        {"whatever", TRADE_RECORDS_NOW - 1, "", ETradeState::pending},
        {"", TRADE_RECORDS_NOW - 1, "", ETradeState::pending},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Trade(c.status, c.expiresAt, c.accepted).TradeState(TRADE_RECORDS_NOW), c.state)
            << c.status << " " << c.expiresAt - TRADE_RECORDS_NOW << " " << c.accepted;
    }
}

TEST(TradeRecordsTest, OfferStateFollowsItsOwnStatus) {
    struct Case {
        const char* status;
        int remaining;
        ETradeState state;
    };
    // The offer is handed its remaining time instead of working it out, and 0 closes a pending
    // offer but leaves a successful one as it is. An unknown status stays pending at 0, because
    // the time is not considered for it.
    const std::vector<Case> cases = {
        {"pending", 1, ETradeState::pending},   {"pending", 0, ETradeState::Closed},
        {"waiting", 5, ETradeState::waiting},   {"waiting", -5, ETradeState::Closed},
        {"successful", 0, ETradeState::successful}, {"rejected", 99, ETradeState::Rejected},
        {"closed", 99, ETradeState::Closed},    {"expired", 99, ETradeState::Closed},
        {"Expired", 99, ETradeState::Closed},   {"other", 0, ETradeState::pending},
        {"", 0, ETradeState::pending},
    };
    for (const Case& c : cases) {
        BidUserDetails bid;
        bid.status = c.status;
        EXPECT_EQ(bid.TradeState(c.remaining), c.state) << c.status << " " << c.remaining;
    }
}

TEST(TradeRecordsTest, KindIsReadFromTypeAndReportedToAnalytics) {
    struct Case {
        std::optional<std::string> type;
        ETradeType kind;
        const char* analytics;
    };
    // An unknown text such as swap and a missing type both fall back to open, and letter case is
    // ignored.
    const std::vector<Case> cases = {
        {"direct", ETradeType::direct, "Direct"},    {"open", ETradeType::open, "Open"},
        {"matching", ETradeType::TradeMatch, "Match"}, {"Direct", ETradeType::direct, "Direct"},
        {"swap", ETradeType::open, "Open"},          {std::nullopt, ETradeType::open, "Open"},
    };
    for (const Case& c : cases) {
        // std::nullopt gives {}, a record without the key, which is not the same input as an empty
        // text.
        const std::string text = c.type ? R"({"type":")" + *c.type + R"("})" : std::string("{}");
        const TradeResponse trade = ParseRecord<TradeResponse>(text);
        EXPECT_EQ(trade.TradeType(), c.kind) << text;
        EXPECT_EQ(trade.AnalyticsTradeType(), c.analytics) << text;
    }
}

TEST(TradeRecordsTest, WritingTheKindSetsItsTextAndAllKeepsIt) {
    TradeResponse trade;
    trade.SetTradeType(ETradeType::TradeMatch);
    EXPECT_EQ(trade.type, "matching");
    // All has no text of its own, so setting it leaves the earlier matching in place.
    trade.SetTradeType(ETradeType::All);
    EXPECT_EQ(trade.type, "matching");
    trade.SetTradeType(ETradeType::direct);
    EXPECT_EQ(trade.type, "direct");
    trade.SetTradeType(ETradeType::open);
    EXPECT_EQ(trade.type, "open");
}

TEST(TradeRecordsTest, RemainingTimeIsExpiryMinusNow) {
    EXPECT_EQ(Trade("pending", TRADE_RECORDS_NOW + 930).RemainingTime(TRADE_RECORDS_NOW), 930);
    // The result is not clamped: a trade five seconds past its expiry gives -5, which callers have
    // to expect.
    EXPECT_EQ(Trade("pending", TRADE_RECORDS_NOW - 5).RemainingTime(TRADE_RECORDS_NOW), -5);
}

TEST(TradeRecordsTest, TheViewersTradeAndFirstOfferAreFoundByUserId) {
    const auto trade = ParseRecord<TradeResponse>(R"({"user_info":{"user_id":"me"},"bids":[
        {"_id":"b1","user_info":{"user_id":"other"}},
        {"_id":"b2","user_info":{"user_id":"me"}},
        {"_id":"b3","user_info":{"user_id":"me"}}]})");
    EXPECT_TRUE(trade.IsMyTrade("me"));
    EXPECT_FALSE(trade.IsMyTrade("Me"));
    ASSERT_TRUE(trade.MyBidDetails("me"));
    // Both b2 and b3 belong to me; the first in the list wins.
    EXPECT_EQ(trade.MyBidDetails("me")->_id, "b2");
    EXPECT_FALSE(trade.MyBidDetails("nobody"));
    EXPECT_FALSE(TradeResponse{}.MyBidDetails("me"));

    TradeResponse ownerless;
    ownerless.user_info.reset();
    // Without user_info there is no owner, and an empty viewer id must not match that absence.
    EXPECT_FALSE(ownerless.IsMyTrade(""));
}

TEST(TradeRecordsTest, AChosenPartnerHoldsItsValuesInUserInfoOnly) {
    const BidUserDetails partner("u9", "NINE", "pic.png");
    EXPECT_EQ(partner.user_info.user_id, "u9");
    EXPECT_EQ(partner.user_info.nick_name, "NINE");
    EXPECT_EQ(partner.user_info.profile_picture, "pic.png");
    EXPECT_TRUE(partner.user_id.empty());
    // The three-argument constructor leaves scores unset, while a default-built record has a value
    // there.
    EXPECT_FALSE(partner.scores);
    EXPECT_TRUE(BidUserDetails{}.scores.has_value());
    EXPECT_EQ(TradeMatchCardsDetail{}.tradeFrom, "Trade");
}

TEST(TradeRecordsTest, AWrongTypeInATradeIsAParseFailureAndUnknownKeysAreIgnored) {
    // A field of the wrong type fails the whole record instead of leaving a default in that field.
    EXPECT_FALSE(TryParseRecord<TradeResponse>(R"({"bids":"none"})"));
    EXPECT_FALSE(TryParseRecord<TradeResponse>(R"({"expires_at":{"at":1}})"));
    const auto trade = TryParseRecord<TradeResponse>(R"({"_id":"t1","unknown":[1,2],"expires_at":"1700000005"})");
    ASSERT_TRUE(trade);
    // A number sent in quotes is still accepted for the integer field.
    EXPECT_EQ(trade->expires_at, 1700000005);
}

TEST(TradeRecordsTest, RecordsAreWrittenWithTheirKeysInOrder) {
    TradeMatchData user{"u1", 4, "p.png", "ONE", 12};
    EXPECT_EQ(ToJsonText(user), R"({"u_id":"u1","user_team_id":4,"user_profile_img":"p.png","user_full_name":"ONE","n":12})");
    UpdateTradeBody update;
    update.attributes.trade_id = "t1";
    update.attributes.bid_id = "b1";
    EXPECT_EQ(ToJsonText(update),
              R"({"attributes":{"offered_cards":[],"preferred_cards":[],"trade_id":"t1","bid_id":"b1"}})");
    // An untouched body is written in full, empty lists and texts included, so defaults such as
    // expiry_time 24 are part of what is sent.
    EXPECT_EQ(ToJsonText(CreateTradeMatchBody{}),
              R"({"attributes":{"user_level":0,"offered_cards":[],"preferred_cards":[],"expiry_time":24,)"
              R"("is_featured":false,"trade_message":"","selected_bid_users":[],"trade_type":"matching"}})");
    TradeMatchBody match;
    match.attributes.card_meta_id = "m3";
    EXPECT_EQ(ToJsonText(match), R"({"attributes":{"card_meta_id":"m3","preferred_user_id":""}})");
}

}  // namespace
}  // namespace game
