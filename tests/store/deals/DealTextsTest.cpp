/*
 * Checks the wording of a deal's contents and price, and the countdown shown with it.
 * RewardDescription turns reward rules into lines, and PurchaseDescription puts the same lines
 * under the name and price. DealCountdown picks its mode from the seconds given to Start and moves
 * on by Tick, so the tests need no real clock.
 */
#include "src/store/deals/DealCountdown.h"
#include "src/store/deals/DealTexts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// The run of spaces is part of the expected text; reformatting it breaks the content checks.
const std::string LINE = "\n                                <color=#FFDB2BFF>";

// The member pointer sets one count and leaves the others at their defaults, so a case fails if
// the text reads the wrong field for its type.
DealsReward Rule(const std::string& typ, int DealsReward::*count, int value) {
    DealsReward rule;
    rule.typ = typ;
    rule.*count = value;
    return rule;
}

TEST(DealTexts, ContentLinesKeepTheirOrderSpacingAndNouns) {
    const std::vector<DealsReward> rules = {Rule("packs", &DealsReward::no_of_packs, 1),
                                            Rule("BOXES", &DealsReward::no_of_boxes, 2),
                                            Rule("COINS", &DealsReward::no_of_coins, 500)};
    EXPECT_EQ(DealTexts::RewardDescription(rules),
              LINE + "1  Pack</color>" + LINE + "2  Boxes</color>" + LINE + "500  Coins</color>");
    struct Case {
        DealsReward rule;
        std::string line;
    };
    // One is singular and so is zero, as in "0  Bar", but coins stay plural even at 1. A type
    // without a noun adds no line at all.
    const std::vector<Case> cases = {
        {Rule("SLEEVES", &DealsReward::b_cvrs, 1), LINE + "1  Sleeve</color>"},
        {Rule("HARD_COVERS", &DealsReward::i_cvrs, 3), LINE + "3  Hard Covers</color>"},
        {Rule("BOOST", &DealsReward::boosts, 2), LINE + "2  Boosts</color>"},
        {Rule("BARS", &DealsReward::bars, 0), LINE + "0  Bar</color>"},
        {Rule("JUICES", &DealsReward::jucs, 1), LINE + "1  Juice</color>"},
        {Rule("COINS", &DealsReward::no_of_coins, 1), LINE + "1  Coins</color>"},
        {Rule("VIP", &DealsReward::no_of_coins, 5), ""},
        {Rule("", &DealsReward::no_of_coins, 5), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DealTexts::RewardDescription({c.rule}), c.line) << c.rule.typ;
}

TEST(DealTexts, TheConfirmationNamesThePriceAndTheContent) {
    StoreDealData deal;
    deal.nm = "Starter bundle";
    deal.price = 2.99;
    deal.rules = {Rule("PACKS", &DealsReward::no_of_packs, 3)};
    EXPECT_EQ(DealTexts::PurchaseDescription(deal),
              "Deal Name : <color=#FFDB2BFF>STARTER BUNDLE</color>\nPRICE : <color=#FFDB2BFF>$ 2.99</color>\nDeal Content : " +
                  LINE + "3  Packs</color>");
    // The tile has no space after the dollar sign, and 4.5 is not padded to two decimals.
    EXPECT_EQ(DealTexts::TilePrice(4.5), "$4.5");
}

// The timer from what is left, then what each second's tick shows.
TEST(DealCountdown, DaysBegunOrAClockThatTicksToItsEnd) {
    struct Case {
        int remaining;
        DealCountdown::Mode mode;
        std::string first;
    };
    // Days are rounded up: 25 hours read 2 Days, and one second past 48 hours reads 3 Days. One
    // second short of 24 hours turns to the clock.
    const std::vector<Case> cases = {
        {25 * 3600, DealCountdown::Mode::Days, "2 Days"},
        {24 * 3600, DealCountdown::Mode::Days, "1 Day"},
        {48 * 3600, DealCountdown::Mode::Days, "2 Days"},
        {48 * 3600 + 1, DealCountdown::Mode::Days, "3 Days"},
        {24 * 3600 - 1, DealCountdown::Mode::Clock, "23:59:59"},
        {61, DealCountdown::Mode::Clock, "00:01:01"},
        {0, DealCountdown::Mode::Hidden, ""},
        {-5, DealCountdown::Mode::Hidden, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        DealCountdown countdown;
        countdown.Start(c.remaining);
        EXPECT_EQ(countdown.mode(), c.mode);
        if (c.mode != DealCountdown::Mode::Hidden) EXPECT_EQ(countdown.Text(), c.first);
    }
    DealCountdown clock;
    // Tick takes its second before the text is read, so 3601 first shows 01:00:00.
    clock.Start(3601);
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(clock.Tick());
        shown.push_back(clock.Text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"01:00:00", "00:59:59", "00:59:58"}));
    DealCountdown last;
    last.Start(2);
    EXPECT_FALSE(last.Tick());
    EXPECT_EQ(last.Text(), "00:00:01");
    // True marks the tick that reaches zero; that same tick hides the timer.
    EXPECT_TRUE(last.Tick());
    EXPECT_EQ(last.mode(), DealCountdown::Mode::Hidden);
    EXPECT_FALSE(last.Tick());  // spent once
    DealCountdown days;
    days.Start(30 * 3600);
    EXPECT_FALSE(days.Tick());
    EXPECT_EQ(days.Text(), "2 Days");  // whole days do not count down while shown
}

}  // namespace
}  // namespace game::testing
