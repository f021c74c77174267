/*
 * Checks the rules of the kicking mini-game as plain functions over values, with no scene or
 * network: which view a status leads to, how long a kick may take, which row the power bar picks,
 * how rewards add up and what the banner says. Most tests are tables that sit on the edges of a
 * rule, where a changed comparison would show first. The status holds its due time in milliseconds
 * while the current time is passed in seconds, so the expected values depend on that division.
 * PowerBar is the one type here that keeps state between calls.
 */
#include "src/minigames/kicktactoe/KickTacToeRules.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using namespace KickTacToeRules;

TicTacToeBasket Line(const std::string& typ, int cnt) {
    TicTacToeBasket basket;
    basket.typ = typ;
    basket.cnt = cnt;
    return basket;
}

// Only the number of kicks is set; the entries keep their default values. The due time is in
// milliseconds.
KickTacToeData Status(std::int64_t nextFreeMs, bool free, bool paid, int kicks) {
    KickTacToeData status;
    status.next_free_game = nextFreeMs;
    status.is_free_game = free;
    status.paid = paid;
    status.kicks.resize(static_cast<std::size_t>(kicks));
    return status;
}

TEST(KickTacToeRules, TheStatusChoosesTheView) {
    constexpr std::int64_t NOW = 1700000000;
    struct Case {
        KickTacToeData status;
        bool idle;
        ViewCase expected;
        const char* what;
    };
    // The due time is divided down to whole seconds before it is compared: (NOW + 1) * 1000 + 999
    // still reads as NOW + 1 and waits. The comparison is strict on both sides, so an unpaid
    // status due exactly at NOW gives Nothing, one second later in the due time gives Waiting, and
    // one second earlier gives FreeGame.
    const std::vector<Case> cases = {
        {Status(0, false, false, 0), true, ViewCase::FreeGame, "no due time starts the free game"},
        {Status((NOW + 60) * 1000, true, false, 3), true, ViewCase::Open, "an open free game"},
        {Status((NOW + 60) * 1000, false, true, 0), false, ViewCase::Open, "an open paid game"},
        {Status(NOW * 1000, false, true, 0), true, ViewCase::Open, "due this second, paid"},
        {Status((NOW + 1) * 1000, false, false, 0), true, ViewCase::Waiting, "one second ahead waits"},
        {Status((NOW + 1) * 1000 + 999, false, false, 0), true, ViewCase::Waiting, "milliseconds divide down"},
        {Status((NOW + 1) * 1000, false, false, 0), false, ViewCase::Nothing, "not idle: nothing"},
        {Status(NOW * 1000, false, false, 0), true, ViewCase::Nothing, "due this very second: nothing"},
        {Status((NOW - 1) * 1000, false, false, 0), true, ViewCase::FreeGame, "the free game is due"},
        {Status((NOW - 1) * 1000, true, false, 0), true, ViewCase::FreeGame, "past due, free flag kept"},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseView(c.status, NOW, c.idle), c.expected) << c.what;
    // A due time of zero is enough by itself, even with a paid game and four kicks. With any other
    // due time, as the 5 here, both a payment and a kick already taken rule the free game out.
    EXPECT_TRUE(StartsFreeGame(Status(0, false, true, 4)));
    EXPECT_TRUE(StartsFreeGame(Status(5, false, false, 0)));
    EXPECT_FALSE(StartsFreeGame(Status(5, false, true, 0)));
    EXPECT_FALSE(StartsFreeGame(Status(5, false, false, 1)));
}

TEST(KickTacToeRules, TheCountdownStopsAtZeroOnceDue) {
    // 1700000090000 ms is 1700000090 s, which is 90 ahead. The last status is 1000 seconds past
    // due and is held at 0 instead of going negative.
    EXPECT_EQ(SecondsToFreeGame(Status(1700000090000, false, false, 0), 1700000000), 90);
    EXPECT_EQ(SecondsToFreeGame(Status(1700000000000, false, false, 0), 1700000000), 0);
    EXPECT_EQ(SecondsToFreeGame(Status(1699999000000, false, false, 0), 1700000000), 0);
}

TEST(KickTacToeRules, EachKickHasLessTimeAndTheRingWarns) {
    // Two seconds less for each kick before it: 20 - 2 * 4 = 12 and 20 - 2 * 9 = 2. Index 10 would
    // come to 0 but stays at the floor of 2.
    EXPECT_EQ(AllowedSeconds(0), 20);
    EXPECT_EQ(AllowedSeconds(4), 12);
    EXPECT_EQ(AllowedSeconds(9), 2);
    EXPECT_EQ(AllowedSeconds(10), 2);
    struct Case {
        float remaining;
        RingColour colour;
    };
    // With 2 seconds allowed, 1.0 is still White and 0.5 still Amber: a value on the limit keeps
    // the calmer colour, and only going below it changes the ring.
    for (const Case& c : std::vector<Case>{{2.0f, RingColour::White}, {1.0f, RingColour::White}, {0.99f, RingColour::Amber},
                                           {0.5f, RingColour::Amber}, {0.49f, RingColour::Red}, {0.0f, RingColour::Red}})
        EXPECT_EQ(RingFor(c.remaining, 2), c.colour) << c.remaining;
    // The label rounds to the nearest second, and a time slightly below zero shows as "0" with no
    // minus sign.
    EXPECT_EQ(TimerLabel(19.6f), "20");
    EXPECT_EQ(TimerLabel(19.4f), "19");
    EXPECT_EQ(TimerLabel(-0.3f), "0");
}

TEST(KickTacToeRules, TheBarChoosesTheRow) {
    struct Case {
        float value;
        std::optional<int> row;
        float gate;
    };
    // The rows count from the top, so a higher value gives a lower row number. The outer limits
    // 200 and 500 belong to no row, though 200.5 and 499.5 do, and 329 to 330 lies in a gap
    // between two rows. For the cases without a row the gate of 0 is a filler that is not
    // compared.
    const std::vector<Case> cases = {
        {250, 2, 0.25f}, {350, 1, 1.02f}, {450, 0, 2.2f}, {405.5f, 1, 1.02f}, {200.5f, 2, 0.25f}, {499.5f, 0, 2.2f},
        {200, std::nullopt, 0}, {329, std::nullopt, 0}, {329.5f, std::nullopt, 0}, {330, std::nullopt, 0}, {500, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const auto band = BandFor(c.value);
        // Stops the test if only one side has a row, so that both can be dereferenced below.
        ASSERT_EQ(band.has_value(), c.row.has_value()) << c.value;
        if (!band) continue;
        EXPECT_EQ(band->row, *c.row) << c.value;
        EXPECT_FLOAT_EQ(band->gateHeight, c.gate) << c.value;
    }
}

TEST(KickTacToeRules, TheBarSweepsBetweenItsLimits) {
    PowerBar bar;
    // The bar starts at 200 and moves 300 a second at speed 1: half a second adds 150, giving 350
    // and then 500.
    bar.Step(0.5f, 1);
    EXPECT_FLOAT_EQ(bar.value, 350);
    bar.Step(0.5f, 1);
    EXPECT_FLOAT_EQ(bar.value, 500);
    bar.Step(0.1f, 1);
    // The flag is true while the value falls: from 500, a step of 0.1 takes off 30. It turns false
    // again when the bar climbs from 200 to 230.
    EXPECT_TRUE(bar.SliderMoveUp);
    EXPECT_FLOAT_EQ(bar.value, 470);
    // From 470 this step would go far below the lower limit; the value stops at 200 and the
    // overshoot is dropped, not reflected.
    bar.Step(1.0f, 2);
    EXPECT_FLOAT_EQ(bar.value, 200);
    bar.Step(0.1f, 1);
    EXPECT_FALSE(bar.SliderMoveUp);
    EXPECT_FLOAT_EQ(bar.value, 230);
}

TEST(KickTacToeRules, RewardKindsTotalsAndOrder) {
    struct Kind {
        const char* type;
        CommonRewardType kind;
    };
    // A type that is not known, such as "cards", and an empty one both count as Coins.
    for (const Kind& k : std::vector<Kind>{{"xp", CommonRewardType::XP},         {"COINS", CommonRewardType::Coins},
                                           {"packs", CommonRewardType::Pack},    {"boxes", CommonRewardType::Box},
                                           {"hard_covers", CommonRewardType::HardCovers}, {"Sleeves", CommonRewardType::Sleeves},
                                           {"vip", CommonRewardType::VIP},       {"free_spin", CommonRewardType::FreeSpin},
                                           {"", CommonRewardType::Coins},        {"cards", CommonRewardType::Coins}})
        EXPECT_EQ(GetRewarddType(k.type), k.kind) << k.type;
    // Lines of the same type are merged where the first of them stands: five lines become four,
    // and coins 5 + 10 = 15 stays at index 1.
    std::vector<TicTacToeBasket> total;
    for (const auto& line : {Line("vip", 2), Line("coins", 5), Line("packs", 1), Line("coins", 10), Line("xp", 7)})
        AddBasketToTotalRewards(total, line);
    ASSERT_EQ(total.size(), 4u);
    EXPECT_EQ(total[1].cnt, 15);
    std::vector<std::string> order;
    for (const auto& line : RewardsOrderBy(total)) order.push_back(line.typ + " " + std::to_string(line.cnt));
    // The order goes by kind, not by amount or by order of arrival: coins 15 comes after xp 7, and
    // vip moves from first to third.
    EXPECT_EQ(order, (std::vector<std::string>{"xp 7", "coins 15", "vip 2", "packs 1"}));
}

TEST(KickTacToeRules, BannerTexts) {
    struct Case {
        CommonRewardType kind;
        int amount;
        std::optional<std::string> text;
    };
    // An amount of 1 takes the singular, and VIP is counted in hours. XP has no banner, which is
    // told by an empty optional and not by an empty text.
    const std::vector<Case> cases = {
        {CommonRewardType::Coins, 1, "YOU WON 1 COIN"},          {CommonRewardType::Coins, 25, "YOU WON 25 COINS"},
        {CommonRewardType::Pack, 2, "YOU WON 2 PACKS"},          {CommonRewardType::HardCovers, 1, "YOU WON 1 HARD COVER"},
        {CommonRewardType::Sleeves, 3, "YOU WON 3 SLEEVES"},     {CommonRewardType::VIP, 1, "YOU WON 1 HOUR OF VIP"},
        {CommonRewardType::VIP, 2, "YOU WON 2 HOURS OF VIP"},    {CommonRewardType::FreeSpin, 2, "YOU WON 2 FREE SPINS"},
        {CommonRewardType::XP, 5, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(BannerText(c.kind, c.amount), c.text) << c.amount;
    EXPECT_EQ(std::vector<bool>({IsStreakMilestone(2), IsStreakMilestone(3), IsStreakMilestone(4), IsStreakMilestone(5),
                                 IsStreakMilestone(10)}),
              (std::vector<bool>{false, true, false, true, true}));
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST(KickTacToeRules, TargetsAreDrawnEvenlyOverTheNineCellsRepeatsIncluded) {
    // A fixed seed makes the generator give the same numbers on each run, so the test does not
    // fail by chance now and then.
    std::mt19937 random(11);
    // Ten slots let the cell numbers 1 to 9 be used as indexes directly; slot 0 stays unused.
    std::array<int, 10> counts{};
    // Starting last at 0, which is no cell, keeps the first draw from counting as a repeat.
    int repeats = 0, last = 0;
    constexpr int DRAWS = 9000;
    for (int i = 0; i < DRAWS; ++i) {
        const int cell = KickTacToeRules::NextTarget(random);
        // These checks stop the test before a cell out of range could index past the array.
        ASSERT_GE(cell, 1);
        ASSERT_LE(cell, 9);
        ++counts[static_cast<std::size_t>(cell)];
        repeats += cell == last;
        last = cell;
    }
    // Each cell is expected 9000 / 9 = 1000 times. The standard deviation is about 30, so 150
    // leaves room for chance but still catches a cell that is clearly favoured.
    for (int cell = 1; cell <= 9; ++cell) EXPECT_NEAR(counts[static_cast<std::size_t>(cell)], DRAWS / 9, 150) << cell;
    // The last cell comes again as often as any other: one draw in nine.
    EXPECT_NEAR(repeats, DRAWS / 9, 150);
}

}  // namespace
}  // namespace game::testing
