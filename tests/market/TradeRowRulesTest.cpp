/*
 * Checks LookOfTradeRow, which turns a trade, the viewer's id, the time and a details flag into
 * what a trade row shows. TradeRowRulesTrade builds the trade from type, owner, status and bids,
 * and the viewer is me throughout, so the owner argument decides the role. Buttons flattens the
 * flags and labels of the result into one line, so a single comparison also catches a button that
 * should not be shown.
 */
#include "src/market/trade/TradeRowRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

constexpr std::int64_t TRADE_ROW_RULES_NOW = 1700000000;

TradeResponse TradeRowRulesTrade(const std::string& type, const std::string& owner, const std::string& status, int bids = 0,
                    bool placedBid = false) {
    TradeResponse trade;
    trade._id = "t1";
    trade.type = type;
    trade.status = status;
    // Two hours are left by default, so the time closes a trade only where a test moves the expiry
    // into the past.
    trade.expires_at = TRADE_ROW_RULES_NOW + 7200;
    trade.bids_count = bids;
    trade.placed_bid = placedBid;
    trade.user_info->user_id = owner;
    trade.user_info->nick_name = "owner";
    trade.user_info->cards_count = 40;
    BidUserDetails partner;
    // The partner's values go into the outer fields, not into the nested user_info.
    partner.user_id = "partner";
    partner.nick_name = "Pal";
    partner.cards_count = 12;
    trade.friend_details = partner;
    return trade;
}

// The shown buttons as one text, in a fixed order.
std::string Buttons(const TradeRowLook& look) {
    std::string shown;
    // The space is written before each name but the first, so the expected texts have none at
    // either end.
    auto add = [&](bool on, const std::string& name) { if (on) shown += (shown.empty() ? "" : " ") + name; };
    add(look.chat, "chat");
    add(look.chatDisabled, "chat-off");
    add(look.cancel, "cancel:" + look.cancelLabel);
    add(look.revise, "revise:" + look.reviseLabel);
    add(look.accept, "accept");
    add(look.decline, "decline");
    add(look.counter, "counter");
    add(look.deleteTrade, "delete");
    add(look.viewBids, "view:" + look.viewBidsLabel);
    add(look.viewBidsHalf, "view-half:" + look.viewBidsLabel);
    add(look.deleteTradeHalf, "delete-half:" + look.deleteHalfLabel);
    add(look.placeBid, "offer");
    add(look.viewNewCards, "new-cards");
    add(look.rejectedMark, "rejected");
    return shown;
}

TEST(TradeRowRulesTest, HeadersAndTheShownUser) {
    struct Case {
        const char* type;
        const char* owner;
        const char* header;
        const char* shown;
    };
    // An open trade shows its owner even when that is the viewer. A direct or matching trade shows
    // the other party: the partner when the viewer owns it, the owner otherwise. Names come out in
    // capitals, Pal as PAL.
    const std::vector<Case> cases = {
        {"open", "me", "OPEN TRADE FROM", "OWNER"},      {"direct", "me", "DIRECT TRADE SENT", "PAL"},
        {"matching", "me", "TRADE MATCH SENT", "PAL"},   {"open", "other", "OPEN TRADE FROM", "OWNER"},
        {"direct", "other", "DIRECT TRADE FROM", "OWNER"}, {"matching", "other", "TRADE MATCH FROM", "OWNER"},
    };
    for (const Case& c : cases) {
        const TradeRowLook look = LookOfTradeRow(TradeRowRulesTrade(c.type, c.owner, "pending"), "me", TRADE_ROW_RULES_NOW, false);
        EXPECT_EQ(look.header, c.header) << c.type << " " << c.owner;
        EXPECT_EQ(look.nickName, c.shown) << c.type << " " << c.owner;
        EXPECT_EQ(look.showOffersLine, std::string(c.type) == "open") << c.type;
    }
}

TEST(TradeRowRulesTest, OffersLineCountsOffers) {
    // One bid takes the singular, and a negative count reads as none.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "NO BID RECEIVED"}, {1, "1 BID RECEIVED"}, {5, "5 BIDS RECEIVED"}, {-2, "NO BID RECEIVED"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(OffersLine(count), text) << count;
}

TEST(TradeRowRulesTest, ButtonsByTypeStateAndRole) {
    struct Case {
        const char* name;
        TradeResponse trade;
        const char* buttons;
    };
    TradeResponse matchMyTurn = TradeRowRulesTrade("matching", "other", "waiting");
    // accept_owner tells whose turn it is. With the viewer there, cancel and revise give way to
    // accept, decline and counter.
    matchMyTurn.accept_owner = "me";
    TradeResponse acceptedOpen = TradeRowRulesTrade("open", "me", "successful", 2);
    TradeResponse expiredOpen = TradeRowRulesTrade("open", "other", "pending");
    // The status still says pending; the passed expiry alone closes the trade.
    expiredOpen.expires_at = TRADE_ROW_RULES_NOW - 1;
    // Bids split the lower button in two: an own open trade shows delete with 0 bids, but
    // view-half and delete-half with 3. A viewer who has placed no bid on a running trade gets
    // offer instead. In these cases chat is live only for direct and matching trades that are
    // pending or waiting; the others show chat-off in its place.
    const std::vector<Case> cases = {
        {"own open, no offers", TradeRowRulesTrade("open", "me", "pending"), "chat-off delete"},
        {"own open, offers", TradeRowRulesTrade("open", "me", "pending", 3), "chat-off view-half:VIEW ALL OFFERS delete-half:DELETE TRADE"},
        {"open, offered", TradeRowRulesTrade("open", "other", "pending", 3, true), "chat-off view-half:VIEW ALL OFFERS delete-half:DELETE BID"},
        {"open, not offered", TradeRowRulesTrade("open", "other", "waiting", 3), "chat-off offer"},
        {"open, rejected", TradeRowRulesTrade("open", "other", "rejected"), "chat-off offer"},
        {"open, successful", acceptedOpen, "chat-off new-cards"},
        {"open, expired", expiredOpen, "chat-off view:VIEW ALL OFFERS"},
        {"own direct, no offers", TradeRowRulesTrade("direct", "me", "pending"), "chat delete"},
        {"own direct, offer", TradeRowRulesTrade("direct", "me", "waiting", 1), "chat view-half:VIEW OFFER delete-half:DELETE TRADE"},
        {"direct to me", TradeRowRulesTrade("direct", "other", "pending"), "chat offer"},
        {"direct, closed", TradeRowRulesTrade("direct", "other", "closed"), "chat-off view:VIEW OFFER"},
        {"own match", TradeRowRulesTrade("matching", "me", "pending"), "chat cancel:DELETE revise:REVISE"},
        {"match to me, their turn", TradeRowRulesTrade("matching", "other", "pending"), "chat cancel:REJECT revise:COUNTER"},
        {"match, my turn", matchMyTurn, "chat accept decline counter"},
        {"match, rejected", TradeRowRulesTrade("matching", "me", "rejected"), "chat-off rejected"},
        {"match, successful", TradeRowRulesTrade("matching", "other", "successful"), "chat-off new-cards"},
    };
    for (const Case& c : cases) EXPECT_EQ(Buttons(LookOfTradeRow(c.trade, "me", TRADE_ROW_RULES_NOW, false)), c.buttons) << c.name;
}

TEST(TradeRowRulesTest, DetailsModeKeepsOnlyTheChatButtons) {
    // The same trade in the list also has view-half and delete-half; the true flag removes them.
    EXPECT_EQ(Buttons(LookOfTradeRow(TradeRowRulesTrade("open", "me", "pending", 3), "me", TRADE_ROW_RULES_NOW, true)), "chat-off");
    EXPECT_EQ(Buttons(LookOfTradeRow(TradeRowRulesTrade("direct", "other", "pending"), "me", TRADE_ROW_RULES_NOW, true)), "chat");
}

TEST(TradeRowRulesTest, FinishedTradesHaveNoCountdownButARejectedOpenTradeKeepsIt) {
    EXPECT_FALSE(LookOfTradeRow(TradeRowRulesTrade("open", "me", "successful"), "me", TRADE_ROW_RULES_NOW, false).showCountdown);
    EXPECT_FALSE(LookOfTradeRow(TradeRowRulesTrade("matching", "me", "rejected"), "me", TRADE_ROW_RULES_NOW, false).showCountdown);
    // A rejected open trade still takes offers, as the "open, rejected" case above shows, and its
    // countdown stays; a rejected match has neither.
    EXPECT_TRUE(LookOfTradeRow(TradeRowRulesTrade("open", "other", "rejected"), "me", TRADE_ROW_RULES_NOW, false).showCountdown);
    EXPECT_TRUE(LookOfTradeRow(TradeRowRulesTrade("direct", "other", "waiting"), "me", TRADE_ROW_RULES_NOW, false).showCountdown);
}

}  // namespace
}  // namespace game
