/*
 * Checks the rules behind creating an auction, first as plain function calls and then through the
 * card picker, with no screen built. The rule tests feed tables of inputs to the guard, the fee
 * and limit texts, the buy-now position and the status transitions. The picker tests replace the
 * page fetch with a queue: a call such as Start or Search files a request with its reply callback,
 * and nothing reaches the picker until the test answers the oldest one. That lets a test hold two
 * requests open at once and see how late or repeated calls are treated.
 */
#include "market/MarketScreenFixture.h"

#include "src/market/auction/AuctionCardPicker.h"
#include "src/market/auction/AuctionCreationRules.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// Cases that fail more than one condition pin the order of the checks: registration, daily limit,
// coins, cards. A guest with today's count at 3 and no coins gets Register, while a registered
// user in the same state gets DailyLimit. VIP status lifts only the limit: 40 auctions today still
// give Create, but a VIP without cards gets NoCards.
TEST(AuctionCreateGuardTest, TheFirstGuardThatAppliesDecides) {
    struct Case {
        const char* name;
        bool registered, vip;
        int today, coins, cards;
        AuctionCreateGuard expected;
    };
    // Limit 3 a day, a listing fee of 50.
    const Case cases[] = {
        {"guest before the limit", false, false, 3, 0, 0, AuctionCreateGuard::Register},
        {"VIP far above the limit", true, true, 40, 50, 1, AuctionCreateGuard::Create},
        {"limit reached", true, false, 3, 1000, 5, AuctionCreateGuard::DailyLimit},
        {"one under the limit", true, false, 2, 1000, 5, AuctionCreateGuard::Create},
        {"limit before coins", true, false, 3, 0, 0, AuctionCreateGuard::DailyLimit},
        {"coins equal the fee", true, false, 0, 50, 1, AuctionCreateGuard::Create},
        {"one coin short", true, false, 0, 49, 1, AuctionCreateGuard::NeedCoins},
        {"coins before cards", true, false, 0, 49, 0, AuctionCreateGuard::NeedCoins},
        {"no cards", true, true, 0, 500, 0, AuctionCreateGuard::NoCards},
    };
    // Both boundaries are exact: a count of 2 against a limit of 3 passes and 3 does not, while 50
    // coins cover a fee of 50 and 49 do not.
    for (const Case& c : cases) {
        AuctionBaseData fees;
        fees.per_day_limit = 3;
        fees.todays_count = c.today;
        fees.listing_fees = 50;
        EXPECT_EQ(CheckAuctionCreate(c.registered, c.vip, fees, c.coins, c.cards), c.expected) << c.name;
    }
}

// The strings are compared whole, so the colour tags, the spaces inside them and the line breaks
// all count. The four fees differ except for the two 50s, the listing fee and the refund
// percentage.
TEST(AuctionCreateGuardTest, TheFeeAndLimitTextsKeepTheirMarkup) {
    AuctionBaseData fees;
    fees.listing_fees = 50;
    fees.feature_fees = 100;
    fees.deduction_per = 10;
    fees.no_bid_refund_per = 50;
    EXPECT_EQ(AuctionFeeText(fees),
              "CREATE AN AUCTION FOR <color=#FFC500FF> 50 </color> COINS\n FEATURE AN AUCTION FOR <color=#FFC500FF> 100 "
              "</color> COINS\nAUCTION SALE FEE: <color=#FFC500FF> 10%</color> OF SALE AMOUNT\n<color=#FFC500FF> "
              "50%</color> REFUND OF LISTING FEE IF NO BIDS");
    EXPECT_EQ(AuctionLimitText(3), "DAILY AUCTION LIMIT REACHED\n<color=#FFC500FF> 3 AUCTION </color>\nBECOME A VIP "
                                   "USERS TO ACCESS UNLIMITED AUCTIONS");
}

// The result is an index into the sell list, or nullopt when the buy-now can stay or has nowhere
// to go. Minimum 100 over buy-now 100 gives index 2, the entry 150; minimum 150 gives index 3, the
// entry 200. With 200 over 200 there is no later entry, hence nullopt. A minimum of 75 is not in
// the list and yields index 0.
TEST(AuctionPriceRulesTest, AMinimumAtOrAboveTheBuyNowMovesItToTheNextEntry) {
    const std::vector<int> sell = {50, 100, 150, 200};
    struct Case {
        int minimum, buyNow;
        std::optional<int> expected;
    };
    const Case cases[] = {{100, 150, std::nullopt}, {100, 100, 2}, {150, 100, 3}, {200, 200, std::nullopt}, {75, 50, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(BuyNowPositionAfter(sell, c.minimum, c.buyNow), c.expected) << c.minimum << " over " << c.buyNow;
    }
}

// The flag is the tutorial. Without it a settled minimum takes a placed card straight to
// SellValueSet; with it the status stops at BaseValueSet and a tutorial step is reported. The
// buy-now wheel then moves BaseValueSet on to SellValueSet, but only in the tutorial. A status
// already at SellValueSet is not pulled back by a new minimum.
TEST(AuctionPriceRulesTest, TheStatusFollowsThePickersAndTheTutorial) {
    using S = AuctionStatus;
    EXPECT_EQ(AfterMinimum(S::PlacedCard, false).status, S::SellValueSet);
    EXPECT_EQ(AfterMinimum(S::PlacedCard, true).status, S::BaseValueSet);
    EXPECT_TRUE(AfterMinimum(S::PlacedCard, true).tutorialStep);
    EXPECT_EQ(AfterMinimum(S::SellValueSet, true).status, S::SellValueSet);
    EXPECT_FALSE(AfterMinimum(S::NotPlacedCard, false).showSell);
    EXPECT_FALSE(AfterMinimum(S::BaseValueSet, false).showSell);
    EXPECT_TRUE(AfterBuyNow(S::BaseValueSet, true).trigger);
    EXPECT_EQ(AfterBuyNow(S::BaseValueSet, true).status, S::SellValueSet);
    EXPECT_TRUE(AfterBuyNow(S::SellValueSet, false).trigger);
    EXPECT_FALSE(AfterBuyNow(S::PlacedCard, false).trigger);
    EXPECT_FALSE(AfterBuyNow(S::BaseValueSet, false).trigger);
}

// A picker whose pages come from a queue the test answers.
struct PickerTest : ::testing::Test {
    // The fetch hook only records the body, the page number and the reply callback, so each
    // request stays open until Answer is called. The hooks capture this, which ties the picker to
    // the fixture's lifetime.
    PickerTest() {
        AuctionCardPicker::Hooks hooks;
        hooks.limitReached = [this] { ++limits; };
        picker = std::make_unique<AuctionCardPicker>(
            [this](const FilterBody& body, int page, AuctionCardPicker::Reply reply) {
                bodies.push_back(body);
                pages.push_back(page);
                replies.push_back(std::move(reply));
            },
            std::move(hooks));
    }
    // Answers the oldest open request, so at least one must be waiting. The callback is moved out
    // and erased before it runs, because a reply that asked for another page would push to the
    // same vector. The keyword stands for the search the reply belongs to.
    void Answer(std::vector<Card> cards, const std::string& keyword = "") {
        auto reply = std::move(replies.front());
        replies.erase(replies.begin());
        reply(true, std::move(cards), keyword, false);
    }
    // Each card gets its own second id, so no two of them are grouped and a page of 60 makes 60
    // rows.
    static std::vector<Card> Page(int count) {
        std::vector<Card> cards;
        for (int i = 0; i < count; ++i) cards.push_back(Copy("c" + std::to_string(i), "m" + std::to_string(i)));
        return cards;
    }
    // Writes a row as its card id and its number of copies: two grouped copies led by b read
    // "bx2".
    std::vector<std::string> Rows() const {
        std::vector<std::string> shown;
        for (const Card& row : picker->Rows()) shown.push_back(row.card_id + "x" + std::to_string(row.card_count));
        return shown;
    }
    std::unique_ptr<AuctionCardPicker> picker;
    std::vector<FilterBody> bodies;
    std::vector<int> pages;
    std::vector<AuctionCardPicker::Reply> replies;
    int limits = 0;
};

// Copies sharing a second id form one row. Of m1, the locked a is dropped while b and c remain,
// giving "bx2" led by the first free copy. The only copy of m2 is locked, so that row disappears
// altogether.
TEST_F(PickerTest, CardsLockedElsewhereAreLeftOutOfTheFirstPageButAFreeCopyKeepsItsRow) {
    picker->Start("Season 10", 7);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].attributes.albumNames, std::vector<std::string>{"Season 10"});
    EXPECT_EQ(bodies[0].attributes.level, 7);
    EXPECT_EQ(bodies[0].attributes.sortBy, 1);
    EXPECT_EQ(bodies[0].attributes.sortOrder, 2);
    EXPECT_FALSE(bodies[0].attributes.safe_cards);
    Answer({Copy("a", "m1", true), Copy("b", "m1"), Copy("c", "m1"), Copy("d", "m2", true), Copy("e", "m3")});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"bx2", "ex1"}));
    ASSERT_TRUE(picker->FreeCopy(picker->Rows()[0]).has_value());
    EXPECT_EQ(picker->FreeCopy(picker->Rows()[0])->card_id, "b");
}

// The card is handed over before the list is loaded, so the mark has to be applied when the page
// arrives. CanSelect does more than answer: a refusal also fires the limitReached hook, which is
// why the counter reads 1. Removing the card opens the selection again.
TEST_F(PickerTest, AHandedOverCardStaysMarkedAndASecondPickIsRefusedAtOnce) {
    picker->HandOver(Copy("d", "m2"));
    picker->Start("", 1);
    Answer({Copy("d", "m2"), Copy("e", "m3")});
    ASSERT_EQ(Rows(), (std::vector<std::string>{"dx1", "ex1"}));
    EXPECT_TRUE(picker->Rows()[0].lock_status);
    EXPECT_TRUE(picker->ChosenCopy(picker->Rows()[0]).has_value());
    EXPECT_FALSE(picker->CanSelect());
    EXPECT_EQ(limits, 1);
    EXPECT_EQ(picker->RemoveCard(Copy("d", "m2")), 0);
    EXPECT_TRUE(picker->CanSelect());
}

// A page of 60 leaves paging open and moves on to page 1; the following page of 2 ends it and
// resets the page number to 0. The two copies of m0 on the second page form one row of their own,
// so 60 + 1 gives 61 rows, although m0 was already on the first page. Once paging is over, a
// further call sends nothing.
TEST_F(PickerTest, SixtyCardsKeepPagingOpenAndCopiesGroupPerPage) {
    picker->Start("S", 1);
    Answer(Page(60));
    EXPECT_EQ(picker->pageNo(), 1);
    EXPECT_FALSE(picker->isPagingOver());
    picker->OnAPICall();
    picker->OnAPICall();  // one page at a time
    ASSERT_EQ(pages, (std::vector<int>{0, 1}));
    Answer({Copy("x", "m0"), Copy("y", "m0")});
    EXPECT_TRUE(picker->isPagingOver());
    EXPECT_EQ(picker->pageNo(), 0);
    EXPECT_EQ(picker->Rows().size(), 61u) << "copies on two pages stay two rows";
    EXPECT_EQ(picker->Rows().back().card_count, 2);
    picker->OnAPICall();
    EXPECT_EQ(pages.size(), 2u);
}

// Search sends its request while the first is still open, and the leading spaces are trimmed from
// the keyword. The first answer carries an empty keyword, which no longer matches "Smi", so its
// three cards must not show up; the second one matches and fills two rows.
TEST_F(PickerTest, AReplyForAnOlderSearchIsDropped) {
    picker->Start("S", 1);
    picker->SetSearch("  Smi");
    picker->Search();
    EXPECT_EQ(bodies.back().attributes.keyword, "Smi");
    Answer(Page(3));  // the first list, overtaken by the search
    EXPECT_TRUE(picker->Rows().empty());
    Answer(Page(2), "Smi");
    EXPECT_EQ(picker->Rows().size(), 2u);
}

}  // namespace
}  // namespace game::testing
