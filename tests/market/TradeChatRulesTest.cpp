/*
 * Checks the rules of the trade chat and the friend picker by calling them directly, mostly from
 * tables of input and expected result. The chat half covers the character counter, which raw
 * messages belong to a trade, and how times and headers read. The picker half covers how card
 * counts are shortened and how the paging state moves when pages arrive, fail or come too late. No
 * screen is opened, so a failure here points at the rule and not at the widgets.
 */
#include "src/market/chat/TradeChatRules.h"
#include "src/market/create/FriendPickerRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// Characters are counted, not bytes: two accented letters take four bytes and leave 298, not 296.
// Past the limit the count goes below zero instead of stopping, so 301 letters give -1.
TEST(TradeChatRulesTest, TheCounterCountsCharactersLeftOfThreeHundred) {
    const struct {
        std::string text;
        int left;
    } cases[] = {
        {"", 300},
        {"hello world!", 288},
        {std::string(300, 'a'), 0},
        {std::string(301, 'a'), -1},
        {"\xc3\xa9\xc3\xa9", 298},      // two characters of two bytes
        {"\xf0\x9f\x8f\x88", 299},      // one football of four bytes
    };
    for (const auto& c : cases) EXPECT_EQ(tradechat::CharactersLeft(c.text), c.left) << c.text;
}

TEST(TradeChatRulesTest, OnlyTheTradesOwnChatMessagesAreShown) {
    // Left without its closing brace on purpose: the cases add the fields under test and close the
    // object themselves.
    const std::string base = R"({"message":"hi","otheruserId":"u2","Time":5,)";
    const struct {
        std::string text;
        bool shown;
    } cases[] = {
        {base + R"("tradeChat":true,"tradeId":"t1","userBlocked":false})", true},
        {base + R"("tradeChat":true,"tradeId":"t2","userBlocked":false})", false},   // another trade
        {base + R"("tradeChat":false,"tradeId":"t1","userBlocked":false})", false},  // the social chat
        {base + R"("tradeChat":true,"tradeId":"t1","userBlocked":true})", false},    // a block notice
        {base + R"("tradeChat":true,"tradeId":"","userBlocked":false})", false},
        {base + R"("tradeChat":true,"tradeId":"T1","userBlocked":false})", false},   // ids compare exactly
        {R"({"message":"hi","tradeChat":"yes","tradeId":"t1"})", false},             // a wrong type
        {"not json", false},
        {"", false},
    };
    for (const auto& c : cases) {
        const auto model = tradechat::TradeMessage(c.text, "t1");
        EXPECT_EQ(model.has_value(), c.shown) << c.text;
        // Guarded because reading an empty optional is undefined, and in most cases here the
        // result is empty.
        if (model) EXPECT_EQ(model->message, "hi");
    }
    // An empty message id equals an empty trade id, so a plain comparison would let this one
    // through; the rule has to turn empty ids away on its own.
    EXPECT_FALSE(tradechat::TradeMessage(base + R"("tradeChat":true,"tradeId":"","userBlocked":false})", ""));
}

// A message of today shows its time with AM or PM; one of another day its date, however
// few hours ago it was sent.
TEST(TradeChatRulesTest, MessageTimesTellDaysApart) {
    // Half an hour before midnight, so 12:05 AM is more than 23 hours back and still today, while
    // 11:45 PM of the day before is less than 24 hours back and already a date. On the twelve-hour
    // clock hour 0 reads 12 AM and hour 12 reads 12 PM.
    const DateTime today{2024, 3, 9, 23, 30, 0};
    const struct {
        DateTime sent;
        const char* text;
    } cases[] = {
        {{2024, 3, 9, 0, 5, 9}, "12:05:09 AM"},
        {{2024, 3, 9, 11, 59, 59}, "11:59:59 AM"},
        {{2024, 3, 9, 12, 0, 0}, "12:00:00 PM"},
        {{2024, 3, 9, 13, 7, 1}, "01:07:01 PM"},
        {{2024, 3, 8, 23, 45, 0}, "03/08/2024"},   // 23 h 45 min ago, yesterday
        {{2024, 3, 8, 13, 7, 1}, "03/08/2024"},
        {{2023, 12, 31, 10, 0, 0}, "12/31/2023"},
    };
    for (const auto& c : cases) EXPECT_EQ(tradechat::MessageTimeText(c.sent, today), c.text) << c.text;
}

TEST(TradeChatRulesTest, TheHeaderNamesTheKindAndTheSide) {
    EXPECT_EQ(tradechat::TradeTypeLine(ETradeType::direct, true), "DIRECT TRADE WITH");
    EXPECT_EQ(tradechat::TradeTypeLine(ETradeType::direct, false), "DIRECT TRADE FROM");
    EXPECT_EQ(tradechat::TradeTypeLine(ETradeType::TradeMatch, true), "TRADEMATCH WITH");
    EXPECT_EQ(tradechat::TradeTypeLine(ETradeType::TradeMatch, false), "TRADEMATCH FROM");
    // An open trade has no header line, so a caller must check the result before using its text.
    EXPECT_FALSE(tradechat::TradeTypeLine(ETradeType::open, true));
}

// Below a million the digits stand as they are, without separators. From there the count is
// rounded to the nearest million with halves going up: 1,499,999 gives 1 M and 1,500,000 gives 2
// M. Rounding can carry into a fourth digit, as 999,500,000 does, and then a comma is set.
TEST(FriendPickerRulesTest, CardCountsReadInWholeMillionsFromOneMillion) {
    const struct {
        std::int64_t cards;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999'999, "999999"},
        {1'000'000, "1 M"},
        {1'499'999, "1 M"},
        {1'500'000, "2 M"},
        {2'345'678, "2 M"},
        {12'345'678, "12 M"},
        {999'499'999, "999 M"},
        {999'500'000, "1,000 M"},
        {1'234'567'890, "1,235 M"},
    };
    for (const auto& c : cases) EXPECT_EQ(FriendCardsText(c.cards), c.text) << c.cards;
}

// Builds a page of friends with only the id filled in. The offset keeps pages apart: Friends(30,
// 100) gives f100 to f129.
std::vector<UserDetailsResponseModel> Friends(int count, int from = 0) {
    std::vector<UserDetailsResponseModel> users(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) users[static_cast<std::size_t>(i)].user_id = "f" + std::to_string(from + i);
    return users;
}

// A hundred friends make a full page, so pageNo moves on to 1 and paging stays open. An empty next
// page is still accepted, hence the true result, but it ends paging and puts pageNo back to 0.
TEST(FriendPickerRulesTest, AFullPageAsksTheNextAndAShortOneEndsPaging) {
    FriendPaging paging;
    paging.ApplyPage(true, Friends(100));
    EXPECT_EQ(paging.pageNo, 1);
    EXPECT_FALSE(paging.isPagingOver);
    EXPECT_TRUE(paging.ApplyNextPage(true, {}, ""));
    EXPECT_TRUE(paging.isPagingOver);
    EXPECT_EQ(paging.pageNo, 0);
    EXPECT_EQ(paging.items.size(), 100u) << "the empty page kept the first";

    FriendPaging two;
    two.ApplyPage(true, Friends(100));
    EXPECT_TRUE(two.ApplyNextPage(true, Friends(30, 100), ""));
    ASSERT_EQ(two.items.size(), 130u);
    // Index 100 is the first row of the second page, which shows that the page was added behind
    // the first and did not replace it.
    EXPECT_EQ(two.items[100].user_id, "f100");
    EXPECT_TRUE(two.isPagingOver);
}

TEST(FriendPickerRulesTest, AFailedOrOutdatedNextPageChangesNothing) {
    FriendPaging paging;
    paging.ApplyPage(true, Friends(100));
    // The first call is turned away for its failed flag, the second for the text "someone", where
    // the accepted pages passed an empty one. Both carry a full page, so wrongly accepting either
    // would show in the item count.
    EXPECT_FALSE(paging.ApplyNextPage(false, Friends(100, 100), ""));
    EXPECT_FALSE(paging.ApplyNextPage(true, Friends(100, 100), "someone"));
    EXPECT_EQ(paging.items.size(), 100u);
    EXPECT_EQ(paging.pageNo, 1) << "the same page is asked again";
    EXPECT_FALSE(paging.isPagingOver);
}

TEST(FriendPickerRulesTest, AFailedFirstPageShowsNoFriendsAndEndsPaging) {
    FriendPaging paging;
    // The hundred friends that come with the failure must be dropped. The empty list then reads as
    // having no friends, not as a search without a match.
    paging.ApplyPage(false, Friends(100));
    EXPECT_TRUE(paging.items.empty());
    EXPECT_TRUE(paging.isPagingOver);
    EXPECT_TRUE(paging.ShowsNoFriends());
    EXPECT_FALSE(paging.ShowsNoMatchFound());
    // A first page can be applied again after a failure, and its friends take the notice away.
    paging.ApplyPage(true, Friends(3));
    EXPECT_FALSE(paging.ShowsNoFriends());
}

// Only a row six from the end, filled while the list moves towards its end faster than 10.
TEST(FriendPickerRulesTest, TheNextPageIsAskedOnlyWhileScrollingTowardsTheEnd) {
    FriendPaging paging;
    paging.ApplyPage(true, Friends(100));
    // With 100 rows the asking row is 100 - 6 = 94. The speed must be above 10, so exactly 10 does
    // not ask, and a negative speed is a scroll the other way. Rows 93 and 95 stay silent at full
    // speed, which keeps one pass over the end from asking several times.
    const struct {
        int index;
        float velocity;
        bool asks;
    } cases[] = {
        {94, 11, true}, {94, 10, false}, {94, -40, false}, {95, 40, false}, {93, 40, false}, {0, 40, false},
    };
    for (const auto& c : cases) EXPECT_EQ(paging.AsksNextPage(c.index, c.velocity), c.asks) << c.index << " " << c.velocity;
    // With six rows the sixth from the end is row 0, which is ruled out although the speed is high
    // enough.
    FriendPaging six;
    six.ApplyPage(true, Friends(6));
    EXPECT_FALSE(six.AsksNextPage(0, 40)) << "row 0 never asks";
    // The same row at the same speed would ask if paging were still open.
    paging.isPagingOver = true;
    EXPECT_FALSE(paging.AsksNextPage(94, 40));
}

}  // namespace
}  // namespace game
