/*
 * Drives a TradePicker through paging, picking, searching and filtering without a server. The
 * picker sends its requests to FakeSource, which stores them with their callbacks, and a test then
 * invokes a callback by hand to deliver a page. Picked cards go first to TemporaryCards, and the
 * tests move them on to SelectedCards in the composer's place. The fixture counts refusals and
 * collects the messages that arrive through the picker's hooks.
 */
#include "src/market/compose/TradePicker.h"

#include "market/MarketScreenFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

using game::testing::Copy;

// Each card gets its own card id and meta id, for example a0 with am0, so no two cards of a page
// merge into one row.
std::vector<Card> TradePickerPage(int count, const std::string& prefix) {
    std::vector<Card> cards;
    for (int i = 0; i < count; ++i) cards.push_back(Copy(prefix + std::to_string(i), prefix + "m" + std::to_string(i)));
    return cards;
}

// Holds the requests so that a test answers them in any order.
struct FakeSource : TradeCardSource {
    // Just one of cards and meta is set, depending on the call that made the request; a test must
    // invoke that one, since calling an empty std::function throws.
    struct Request { std::string keyword; int page; std::string timestamp; CardsReply cards; MetaReply meta; };
    std::vector<Request> requests;
    void Albums(std::function<void(std::vector<Album>)> done) override { done({}); }
    void UserCards(FilterBody body, int page, CardsReply done) override {
        requests.push_back({body.attributes.keyword, page, "", std::move(done), nullptr});
    }
    void FriendCards(FilterBody body, const std::string&, int page, CardsReply done) override {
        requests.push_back({body.attributes.keyword, page, "", std::move(done), nullptr});
    }
    void NeedCards(CardBody body, const std::string& timestamp, int page, MetaReply done) override {
        requests.push_back({body.attributes.keyword, page, timestamp, nullptr, std::move(done)});
    }
};

struct PickerFixture : ::testing::Test {
    std::shared_ptr<FakeSource> source = std::make_shared<FakeSource>();
    int limits = 0;
    std::vector<std::string> informs;
    TradePicker::Hooks Hooks() {
        TradePicker::Hooks hooks;
        hooks.limitReached = [this] { ++limits; };
        hooks.inform = [this](const std::string& text) { informs.push_back(text); };
        return hooks;
    }
};

TEST_F(PickerFixture, PagingEndsBelowSixtyRowsAndServerLockedCardsAreNeverOffered) {
    TradePicker picker(true, source, Hooks());
    auto page = TradePickerPage(60, "a");
    // The page length that decides on further paging is counted before locked cards drop out: 60
    // came, so paging goes on although 59 rows show.
    page[5].lock_status = true;
    picker.InitializeTrade(page);
    EXPECT_EQ(picker.pageNo(), 1);
    EXPECT_FALSE(picker.isPagingOver());
    EXPECT_EQ(picker.Rows().size(), 59u);
    picker.OnBind(47, 20);  // 59 rows: index 47 is n - 12
    ASSERT_EQ(source->requests.size(), 1u);
    EXPECT_EQ(source->requests[0].page, 1);
    // 59 cards are fewer than a full page of 60, so paging ends and the page number returns to 0;
    // the rows add up to 59 + 59 = 118.
    source->requests[0].cards(true, TradePickerPage(59, "b"), "", false);
    EXPECT_TRUE(picker.isPagingOver());
    EXPECT_EQ(picker.pageNo(), 0);
    EXPECT_EQ(picker.Rows().size(), 118u);
}

TEST_F(PickerFixture, TheNinthPickIsTheLastAndARefusedPickLeavesTheCounter) {
    TradePicker picker(true, source, Hooks());
    picker.InitializeTrade(TradePickerPage(12, "a"));
    for (int i = 0; i < 9; ++i) {
        // CanSelect takes the slot itself by raising cardCount, and Pick leaves the count alone,
        // so a true answer has to be followed by a pick.
        ASSERT_TRUE(picker.CanSelect());
        picker.Pick(picker.Rows()[static_cast<std::size_t>(i)]);
        // Even turns move the pick on, so five cards end in SelectedCards and four in
        // TemporaryCards; the limit of nine covers both.
        if (i % 2 == 0) {  // placed by the composer
            picker.SelectedCards.push_back(picker.TemporaryCards.back());
            picker.TemporaryCards.pop_back();
        }
    }
    EXPECT_EQ(picker.cardCount, 9);
    EXPECT_FALSE(picker.CanSelect());
    EXPECT_EQ(limits, 1);
    EXPECT_EQ(picker.cardCount, 9);
    EXPECT_EQ(picker.SelectedCards.size() + picker.TemporaryCards.size(), 9u);
    // Taking one back frees one pick.
    EXPECT_TRUE(picker.IsInTemporary(picker.Rows()[1]));
    // IsInTemporary is more than a query: on a hit it gives the slot back, 9 to 8, and unlocks the
    // row.
    EXPECT_EQ(picker.cardCount, 8);
    EXPECT_FALSE(picker.Rows()[1].lock_status);
    EXPECT_TRUE(picker.CanSelect());
    EXPECT_EQ(picker.cardCount, 9);
}

TEST_F(PickerFixture, CopiesPickOneAtATimeAndARemovedCardUnlocksItsRow) {
    TradePicker picker(true, source, Hooks());
    picker.InitializeTrade({Copy("a", "m1"), Copy("b", "m1"), Copy("c", "m2")});
    ASSERT_EQ(picker.Rows().size(), 2u);
    const Card row = picker.Rows()[0];
    EXPECT_EQ(row.card_count, 2);
    picker.Pick(*picker.NextCopy(row));
    // Rows() is read again here because row is a copy taken before the pick.
    EXPECT_EQ(picker.NextCopy(picker.Rows()[0])->card_id, "b");
    EXPECT_EQ(picker.ChosenCopy(picker.Rows()[0])->card_id, "a");
    picker.SelectedCards = picker.TemporaryCards;
    picker.TemporaryCards.clear();
    EXPECT_EQ(picker.RemoveCard(Copy("a", "m1")), 0);
    EXPECT_TRUE(picker.SelectedCards.empty());
    EXPECT_FALSE(picker.ChosenCopy(picker.Rows()[0]).has_value());
    EXPECT_EQ(picker.RemoveCard(Copy("zz", "m9")), -1);
}

TEST_F(PickerFixture, PreSelectedCardsShowLockedAlsoOnThePartnersFirstPage) {
    TradePicker picker(false, source, Hooks());
    picker.tradeType = ETradeType::direct;
    picker.partner = BidUserDetails("u2", "Pal", "");
    // The pre-selected card has no card id, so it can match p1 only through the meta id m3.
    picker.SelectedCards = {Copy("", "m3")};
    picker.CreateBid({Copy("p1", "m3"), Copy("p2", "m4", true), Copy("p3", "m5")});
    ASSERT_EQ(picker.Rows().size(), 2u);
    EXPECT_TRUE(picker.Rows()[0].lock_status);
    EXPECT_EQ(picker.Rows()[0].locked_under, "trade");
    EXPECT_FALSE(picker.Rows()[1].lock_status);
}

TEST_F(PickerFixture, SearchTimingAndStaleKeywordsAreDropped) {
    TradePicker picker(true, source, Hooks());
    EXPECT_FALSE(picker.OnSearchEnter("ab"));
    EXPECT_TRUE(source->requests.empty());
    // Two characters send nothing; the first keyword of three is sent at once, while a true answer
    // leaves the sending to the caller.
    EXPECT_FALSE(picker.OnSearchEnter("abc"));
    ASSERT_EQ(source->requests.size(), 1u);
    EXPECT_EQ(source->requests[0].keyword, "abc");
    EXPECT_TRUE(picker.OnSearchEnter("abcd"));  // the caller searches after the pause
    picker.Search(false);
    ASSERT_EQ(source->requests.size(), 2u);
    // The newer request is answered first. The reply for abc then no longer fits the current
    // keyword abcd, so its five rows are dropped.
    source->requests[1].cards(true, TradePickerPage(2, "new"), "abcd", false);
    source->requests[0].cards(true, TradePickerPage(5, "old"), "abc", false);
    ASSERT_EQ(picker.Rows().size(), 2u);
    EXPECT_EQ(picker.Rows()[0].card_id, "new0");
    EXPECT_FALSE(picker.OnSearchEnter(""));
    EXPECT_EQ(source->requests.back().keyword, "");
}

TEST_F(PickerFixture, OpenTradeWantSideNeedsACollectionAndPagesByTimestamp) {
    TradePicker picker(false, source, Hooks());
    EXPECT_FALSE(picker.OnSearchEnter("abc"));
    EXPECT_TRUE(source->requests.empty());
    ASSERT_EQ(informs.size(), 1u);
    EXPECT_EQ(informs[0], TradePicker::MANDATORY_FILTER);
    FilterBody body;
    body.attributes.collections = "col1";
    picker.OnApplyFilter(body, false);
    // A collection alone is not enough; the request goes out once a group is chosen too.
    EXPECT_TRUE(source->requests.empty());
    body.attributes.groups = {"g1"};
    picker.OnApplyFilter(body, false);
    ASSERT_EQ(source->requests.size(), 1u);
    EXPECT_EQ(source->requests[0].timestamp, "0");
    std::vector<MetaCards> metas(60);
    for (int i = 0; i < 60; ++i) {
        metas[static_cast<std::size_t>(i)].card_meta_id = "m" + std::to_string(i);
        metas[static_cast<std::size_t>(i)].created_date_time = "t" + std::to_string(i);
    }
    source->requests[0].meta(true, metas, "", false);
    // The created_date_time of the last row received, t59, becomes the cursor for the next page.
    EXPECT_EQ(picker.needCardTimestamp(), "t59");
    picker.Search(true);
    ASSERT_EQ(source->requests.size(), 2u);
    EXPECT_EQ(source->requests[1].timestamp, "t59");
    EXPECT_EQ(source->requests[1].page, 1);
    // m0 comes a second time and still adds a row, 60 + 1 = 61; a single row is short of a full
    // page, so paging ends.
    source->requests[1].meta(true, {metas[0]}, "", false);
    EXPECT_EQ(picker.Rows().size(), 61u);
    EXPECT_TRUE(picker.isPagingOver());
}

}  // namespace
}  // namespace game
