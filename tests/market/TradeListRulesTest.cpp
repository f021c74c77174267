/*
 * Checks the rules of a paged trade list and a few small helpers around it, without screens or
 * network. Each list test drives the same cycle: BeginReload or BeginNextPage hands out a query,
 * and Apply takes that query back with a page and the current time. The page is built in memory,
 * so row count, closed rows and times are known exactly. What the list shows and where it pages
 * from are checked apart, because dropped rows still count for paging. The last tests cover
 * notification types, search text and the countdown.
 */
#include "src/market/trade/TradeCountdown.h"
#include "src/market/trade/TradeListModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// A fixed clock handed to every Apply, so whether a row has expired depends on the offsets in the
// test and not on when it runs.
constexpr std::int64_t TRADE_LIST_RULES_NOW = 1700000000;

// count trades t<first>.. with expiry and change times rising from base; closed ones as given.
std::vector<TradeResponse> TradeListRulesPage(int first, int count, std::int64_t base, int closedEvery = 0) {
    std::vector<TradeResponse> page;
    for (int i = 0; i < count; ++i) {
        TradeResponse trade;
        trade._id = "t" + std::to_string(first + i);
        // A closedEvery of 0 stops at the && before the modulo, so there is no division by zero
        // and every row is pending. A value of 3 would close the rows at index 2, 5 and so on.
        trade.status = closedEvery && (i + 1) % closedEvery == 0 ? "closed" : "pending";
        trade.expires_at = base + i;
        // The 1000 offset keeps the two times apart, so a cursor reveals which field it came from:
        // with 30 rows from base, the last expires at base + 29 and changed at base + 1029.
        trade.updated_at = base + 1000 + i;
        page.push_back(trade);
    }
    return page;
}

// Four of 30 rows are closed, so 26 are shown, yet the page still counts as full. The second page
// brings 7, which makes 33 and ends the paging.
TEST(TradeListRulesTest, AnAllTradesPageWithClosedRowsShowsTheRestAndKeepsPaging) {
    TradeListModel list(ETradeCellType::All);
    auto page = TradeListRulesPage(0, 30, TRADE_LIST_RULES_NOW + 100);
    // Index 29 is the last row, so the cursor cannot come from a shown row: the last shown one
    // expires at +128, while the expected cursor is +129.
    for (int i : {3, 9, 17, 29}) page[static_cast<std::size_t>(i)].status = "closed";
    const auto query = list.BeginReload();
    ASSERT_TRUE(list.Apply(query, page, TRADE_LIST_RULES_NOW));
    EXPECT_EQ(list.Trades().size(), 26u);
    EXPECT_FALSE(list.IsPagingOver()) << "the server sent a full page";
    EXPECT_EQ(list.CurrentCursor(), TRADE_LIST_RULES_NOW + 129) << "the cursor marks the last row the server sent";
    const auto next = list.BeginNextPage();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->cursor, TRADE_LIST_RULES_NOW + 129);
    ASSERT_TRUE(list.Apply(*next, TradeListRulesPage(30, 7, TRADE_LIST_RULES_NOW + 200), TRADE_LIST_RULES_NOW));
    EXPECT_EQ(list.Trades().size(), 33u);
    EXPECT_TRUE(list.IsPagingOver());
    EXPECT_FALSE(list.BeginNextPage());
}

// Every third row, ten in all, expired one second before now, which leaves 20 of 30. The cursor
// here is the last row's updated_at, not its expires_at as in the All list.
TEST(TradeListRulesTest, ARejectedPageDropsExpiredRowsAndPagesOn) {
    TradeListModel list(ETradeCellType::Alerts);
    list.SetStatus(EMyTradeCellType::Rejected);
    auto page = TradeListRulesPage(0, 30, TRADE_LIST_RULES_NOW + 10);
    for (int i = 0; i < 10; ++i) page[static_cast<std::size_t>(i * 3)].expires_at = TRADE_LIST_RULES_NOW - 1;
    ASSERT_TRUE(list.Apply(list.BeginReload(), page, TRADE_LIST_RULES_NOW));
    EXPECT_EQ(list.Trades().size(), 20u);
    EXPECT_FALSE(list.IsPagingOver());
    EXPECT_EQ(list.CurrentCursor(), page.back().updated_at);
}

// An empty page has no last row to take a cursor from, so the old cursor must survive while the
// paging ends.
TEST(TradeListRulesTest, AnEmptyNextPageKeepsRowsAndCursorAndStops) {
    TradeListModel list(ETradeCellType::Alerts);
    list.Apply(list.BeginReload(), TradeListRulesPage(0, 30, TRADE_LIST_RULES_NOW + 10), TRADE_LIST_RULES_NOW);
    const std::int64_t cursor = list.CurrentCursor();
    ASSERT_TRUE(list.Apply(*list.BeginNextPage(), {}, TRADE_LIST_RULES_NOW));
    EXPECT_EQ(list.Trades().size(), 30u);
    EXPECT_EQ(list.CurrentCursor(), cursor);
    EXPECT_TRUE(list.IsPagingOver());
}

// A query is only good until the next reload. Once the search has replaced it, both Apply and Fail
// return false for the older page, and the five search rows and their cursor (+500 + 4) stay
// untouched.
TEST(TradeListRulesTest, OneRequestIsOutAndAReloadMakesAPageOnItsWayStale) {
    TradeListModel list(ETradeCellType::All);
    list.Apply(list.BeginReload(), TradeListRulesPage(0, 30, TRADE_LIST_RULES_NOW + 10), TRADE_LIST_RULES_NOW);
    const auto page = list.BeginNextPage();
    ASSERT_TRUE(page);
    EXPECT_FALSE(list.BeginNextPage()) << "a page is already out";
    const auto search = list.BeginReload();  // the user typed a search meanwhile
    EXPECT_EQ(search.cursor, 0);
    ASSERT_TRUE(list.Apply(search, TradeListRulesPage(100, 5, TRADE_LIST_RULES_NOW + 500), TRADE_LIST_RULES_NOW));
    EXPECT_FALSE(list.Apply(*page, TradeListRulesPage(30, 30, TRADE_LIST_RULES_NOW + 40), TRADE_LIST_RULES_NOW)) << "the older page arrives last";
    ASSERT_EQ(list.Trades().size(), 5u);
    EXPECT_EQ(list.Trades()[0]._id, "t100");
    EXPECT_EQ(list.CurrentCursor(), TRADE_LIST_RULES_NOW + 504);
    EXPECT_FALSE(list.Fail(*page));
}

// Completed is loaded with base at now, so its cursor is 1000 + 29 past it. Active was never
// loaded and starts at 0.
TEST(TradeListRulesTest, EachStatusKeepsItsCursor) {
    TradeListModel list(ETradeCellType::Alerts);
    list.SetStatus(EMyTradeCellType::Completed);
    list.Apply(list.BeginReload(), TradeListRulesPage(0, 30, TRADE_LIST_RULES_NOW), TRADE_LIST_RULES_NOW);
    list.SetStatus(EMyTradeCellType::Active);
    EXPECT_EQ(list.CurrentCursor(), 0);
    list.SetStatus(EMyTradeCellType::None);
    EXPECT_EQ(list.CurrentCursor(), TRADE_LIST_RULES_NOW + 1029) << "None pages with the completed cursor";
}

TEST(TradeListRulesTest, SeparatorsSitBetweenTradesAndUnderTheLast) {
    TradeListModel list(ETradeCellType::Alerts);
    auto page = TradeListRulesPage(0, 4, TRADE_LIST_RULES_NOW + 10);
    // Rows 1 and 2 now belong to one trade, so row 1 gets no separator: the line is drawn only
    // where the next row has another id, or after the last row.
    page[2]._id = page[1]._id;
    list.Apply(list.BeginReload(), page, TRADE_LIST_RULES_NOW);
    std::vector<bool> separators;
    for (const auto& trade : list.Trades()) separators.push_back(trade.is_separator_enabled);
    EXPECT_EQ(separators, (std::vector<bool>{true, false, true, true}));
}

TEST(TradeListRulesTest, RemovingARowTakesOnlyThatRow) {
    TradeListModel list(ETradeCellType::Alerts);
    auto page = TradeListRulesPage(0, 3, TRADE_LIST_RULES_NOW + 10);
    page[1]._id = page[0]._id;  // two offers on one trade
    list.Apply(list.BeginReload(), page, TRADE_LIST_RULES_NOW);
    // Both first rows share an _id, so only the key can tell them apart. It has to be read before
    // the removal, since KeyAt goes by position.
    const std::uint64_t second = list.KeyAt(1);
    EXPECT_TRUE(list.Remove(second));
    EXPECT_FALSE(list.Remove(second)) << "already gone";
    ASSERT_EQ(list.Trades().size(), 2u);
    EXPECT_EQ(list.Trades()[0].updated_at, page[0].updated_at) << "the other row of that trade stays";
    // Row 0 had no separator while its twin followed it; the removal must work the flags out
    // again.
    EXPECT_TRUE(list.Trades()[0].is_separator_enabled);
    list.Apply(list.BeginReload(), TradeListRulesPage(0, 3, TRADE_LIST_RULES_NOW + 10), TRADE_LIST_RULES_NOW);
    EXPECT_FALSE(list.Remove(second)) << "keys are never reused";
    EXPECT_EQ(list.Trades().size(), 3u);
}

// With ten rows the asking index is 10 - 3 = 7, and no other index asks. With three rows it would
// be 0, the first cell, so nothing asks.
TEST(TradeListRulesTest, TheGridAsksThreeRowsFromTheEndButNeverAtTheFirst) {
    TradeListModel ten(ETradeCellType::All);
    ten.Apply(ten.BeginReload(), TradeListRulesPage(0, 10, TRADE_LIST_RULES_NOW + 10), TRADE_LIST_RULES_NOW);
    std::vector<int> asking;
    for (int i = 0; i < 10; ++i) if (ten.AsksNextPageAt(i)) asking.push_back(i);
    EXPECT_EQ(asking, (std::vector<int>{7}));
    TradeListModel three(ETradeCellType::All);
    three.Apply(three.BeginReload(), TradeListRulesPage(0, 3, TRADE_LIST_RULES_NOW + 10), TRADE_LIST_RULES_NOW);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(three.AsksNextPageAt(i));
}

// Rejects and successes each have their own status; another type, or an empty one, falls back to
// Active.
TEST(TradeListRulesTest, NotificationTypesOpenTheirStatus) {
    const std::vector<std::pair<std::string, EMyTradeCellType>> cases = {
        {"open_trade_reject", EMyTradeCellType::Rejected},    {"direct_trade_reject", EMyTradeCellType::Rejected},
        {"trade_match_reject", EMyTradeCellType::Rejected},   {"open_trade_success", EMyTradeCellType::Completed},
        {"trade_match_success", EMyTradeCellType::Completed}, {"direct_trade_success", EMyTradeCellType::Completed},
        {"trade_Bid", EMyTradeCellType::Active},              {"", EMyTradeCellType::Active},
    };
    for (const auto& [type, status] : cases) EXPECT_EQ(StatusForNotification(type), status) << type;
}

// Length is judged after SearchKeyword has removed the leading spaces: "   ab" counts as two
// characters and waits, while "   " becomes empty and starts. Spaces inside the text stay.
TEST(TradeListRulesTest, SearchStartsWhenEmptyOrFromThreeCharacters) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"", true}, {"a", false}, {"ab", false}, {"abc", true}, {"   ab", false}, {"  abc", true}, {"   ", true}};
    for (const auto& [text, starts] : cases) EXPECT_EQ(StartsTradeSearch(SearchKeyword(text)), starts) << "'" << text << "'";
    EXPECT_EQ(SearchKeyword("  qb one"), "qb one");
}

TEST(TradeListRulesTest, CountdownEndsAtTheLastQuarterHour) {
    struct Case {
        int remaining;
        std::vector<std::string> texts;  // after each tick that goes on
        int ticksUntilEnd;               // ticks including the one that ends it
    };
    // In the first case 30 ticks go from 930 down to 900 seconds and the 31st ends it. The third
    // needs 6 ticks to reach 00:59:59, then 43 * 60 + 59 to reach 960, and one more to end. A
    // start at 960 therefore ends on its first tick.
    const std::vector<Case> cases = {
        {15 * 60 + 30, {"00:15:29", "00:15:28"}, 31},
        {16 * 60, {}, 1},
        {3600 + 5, {"01:00:04", "01:00:03", "01:00:02", "01:00:01", "01:00:00", "00:59:59"}, 6 + 43 * 60 + 59 + 1},
        {0, {}, 1},
    };
    for (const Case& c : cases) {
        TradeCountdown countdown = TradeCountdown::From(c.remaining);
        int ticks = 0;
        bool going = true;
        // The cap keeps a countdown that fails to end from hanging the run; the longest case needs
        // 2646 ticks.
        while (going && ticks < 100000) {
            going = countdown.Tick();
            if (going && static_cast<std::size_t>(ticks) < c.texts.size()) EXPECT_EQ(countdown.Text(), c.texts[static_cast<std::size_t>(ticks)]);
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticksUntilEnd) << c.remaining;
    }
    EXPECT_EQ(TradeCountdown::From(16 * 60 + 1).Text(), "00:16:01");
}

}  // namespace
}  // namespace game
