/*
 * Follows a quest from the server's fields to what its cell shows. The activity name picks a type,
 * and the type picks the deep link and icon; the counts and rewards become short texts, and the
 * end date becomes seconds left, which a countdown splits, ticks and prints. The functions are
 * called directly with values built here, so no cell or clock is needed and the current time is
 * passed in as a number.
 */
#include "src/home/quests/QuestData.h"
#include "src/home/quests/QuestRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

// Names match exactly, so a capital letter or a trailing blank is enough to miss. Whatever misses
// becomes TradeParticipate, which means a new activity name leads to the trade screen until it is
// mapped.
TEST(QuestRules, EachActivityCountsAsItsTypeAndAnyOtherAsTradeParticipation) {
    const std::vector<std::pair<std::string, QuestType>> cases = {
        {"direct_trade_participate", QuestType::TradeParticipate}, {"trade_match_participate", QuestType::TradeParticipate},
        {"direct_trade_complete", QuestType::MyTrade},            {"trade_match_complete", QuestType::MyTrade},
        {"open_trade_complete", QuestType::MyTrade},              {"pack_battle", QuestType::PackBattle},
        {"battle_participate", QuestType::PackBattle},            {"contest_paid_count", QuestType::Contest},
        {"contest_free_count", QuestType::Contest},               {"contest_total_count", QuestType::Contest},
        {"contest_vip_count", QuestType::Contest},                {"card_hunter", QuestType::CardHunter},
        {"mystery_box_count", QuestType::MysteryBox},             {"mystery_box_jackpots_count", QuestType::MysteryBox},
        {"spin_wheel", QuestType::SpinWheel},                     {"spin_wheel_vip", QuestType::SpinWheel},
        {"pack", QuestType::Pack},                                {"box", QuestType::Box},
        {"by_team", QuestType::Cards},                            {"auction_create", QuestType::Auction},
        {"auction_complete", QuestType::Auction},                 {"Pack", QuestType::TradeParticipate},
        {"pack ", QuestType::TradeParticipate},                   {"", QuestType::TradeParticipate},
    };
    // The quotes in the message make the empty name and the blank in "pack " visible when a case
    // fails.
    for (const auto& [activity, type] : cases) EXPECT_EQ(QuestTypeOf(activity), type) << '"' << activity << '"';
}

TEST(QuestRules, EachTypeLeadsToItsScreenWithItsIcon) {
    struct Case {
        QuestType type;
        const char* deepLink;
        const char* sprite;
        bool large;
    };
    // Types may share an icon and still lead to different places, as the two trade types do. Only
    // packs and boxes ask for the large icon.
    const Case cases[] = {
        {QuestType::TradeParticipate, "trade_Create", "Images/HomeModules/6", false},
        {QuestType::MyTrade, "myTrades", "Images/HomeModules/6", false},
        {QuestType::PackBattle, "packBattle", "Images/HomeModules/4", false},
        {QuestType::Contest, "contest", "Images/HomeModules/3", false},
        {QuestType::CardHunter, "cardHunter", "Images/HomeModules/1", false},
        {QuestType::MysteryBox, "mysteryBox", "Images/HomeModules/9", false},
        {QuestType::SpinWheel, "spin_wheel", "Images/RewardIcons/Spin_Wheel_Reward", false},
        {QuestType::Pack, "store_packs", "Images/RewardIcons/Pack_Reward", true},
        {QuestType::Box, "store_boxes", "Images/RewardIcons/Box_Reward", true},
        {QuestType::Cards, "collection", "Images/HomeModules/Collection", false},
        {QuestType::Auction, "auction_All", "Images/HomeModules/8", false},
    };
    for (const Case& c : cases) {
        const QuestLook look = QuestLookOf(c.type);
        // These are C strings: EXPECT_EQ would compare the addresses, EXPECT_STREQ compares the
        // characters.
        EXPECT_STREQ(look.deepLink, c.deepLink) << static_cast<int>(c.type);
        EXPECT_STREQ(look.sprite, c.sprite) << static_cast<int>(c.type);
        EXPECT_EQ(look.large, c.large) << static_cast<int>(c.type);
    }
}

// Five done out of three shows 3/3, unlike TierCountText for achievements, which prints 12/10 as
// it is. A target of 0 needs no special case.
TEST(QuestRules, TheCountNeverPassesTheTarget) {
    const std::vector<std::tuple<int, int, std::string>> cases = {{5, 3, "3/3"}, {3, 3, "3/3"}, {1, 3, "1/3"}, {0, 0, "0/0"}};
    for (const auto& [done, target, text] : cases) {
        QuestData quest;
        quest.u_activity_count = done;
        quest.activity_count = target;
        EXPECT_EQ(QuestCountText(quest), text);
    }
}

TEST(QuestRules, RemainingTimeIsTheEndInWholeSecondsLessNow) {
    QuestData quest;
    // Dropping the milliseconds leaves 1700000999, and less 1699999000 that is 1999 seconds.
    quest.e_date = 1'700'000'999'999;  // milliseconds: the part below a second is dropped
    EXPECT_EQ(quest.RemainingTime(1'699'999'000), 1999);
    // The last second itself still counts as open: with 0 left the quest is not expired, with -1
    // it is.
    EXPECT_FALSE(quest.Is_Expired(1'700'000'999));
    EXPECT_TRUE(quest.Is_Expired(1'700'001'000));
    quest.e_date = 9'000'000'000'000'000;  // far beyond what 32 bits hold: kept at the largest
    EXPECT_EQ(quest.RemainingTime(0), 2147483647);
}

// The cell writes its timer after its first (immediate) ticks.
std::string TimerAfterTicks(int remaining, int ticks) {
    QuestCountdown countdown = QuestCountdown::From(remaining);
    // Expected texts are therefore lower than the starting value by the number of ticks: 61
    // seconds after one tick read 00:01:00.
    for (int i = 0; i < ticks; ++i) countdown.Tick();
    return countdown.Text();
}

// Hours beside the days are shown from 2 upwards: 50:29:59 gives 2 days 2 hours, but 49:29:59 just
// 2 days. The day form needs at least 24 full hours after the ticks, so exactly 24 hours drop to
// 23:59:59 on the first one.
TEST(QuestRules, TimerTextsShowDaysWithALeadingBlankAndClockTimeUnderADay) {
    constexpr int H = 3600;
    const std::vector<std::tuple<int, int, std::string>> cases = {
        {50 * H + 30 * 60, 1, " 2 DAYS 2 HOURS"},
        {49 * H + 30 * 60, 1, " 2 DAYS"},
        {48 * H + 30 * 60, 1, " 2 DAYS"},
        {30 * H + 30 * 60, 1, " 1 DAY 6 HOURS"},
        {25 * H + 30 * 60, 1, " 1 DAY"},
        {24 * H + 30 * 60, 2, " 1 DAY"},
        {5 * H + 30 * 60, 2, "05:29:58"},
        {61, 1, "00:01:00"},
        {60, 1, "00:00:59"},
        {3600, 1, "00:59:59"},
        {24 * H, 1, "23:59:59"},
    };
    for (const auto& [remaining, ticks, text] : cases) EXPECT_EQ(TimerAfterTicks(remaining, ticks), text) << remaining;
}

TEST(QuestRules, TheCountdownBorrowsAndEndsOnceNothingIsLeft) {
    // One tick borrows through both lower units, from 1:00:00 to 0:59:59.
    QuestCountdown countdown{1, 0, 0};
    EXPECT_TRUE(countdown.Tick());
    EXPECT_EQ(countdown.hours, 0);
    EXPECT_EQ(countdown.minutes, 59);
    EXPECT_EQ(countdown.seconds, 59);
    QuestCountdown last{0, 0, 1};
    EXPECT_TRUE(last.Tick());
    EXPECT_FALSE(last.Tick());  // the second at 0 ends it
    // The tick that returns false leaves the seconds at 0 and does not take them to -1.
    EXPECT_EQ(last.seconds, 0);
}

// The description is the whole text for packs and boxes, whose count is not printed; other kinds
// can leave it empty.
QuestReward Line(const char* type, int count, const char* desc = "") {
    QuestReward reward;
    reward.type = type;
    reward.count = count;
    reward.desc = desc;
    return reward;
}

// The plural starts above 1, so 0 free spins stay singular. VIP hours are split into days only
// above 24: 24 stays 24 hours, 36 is 1 day and 12 hours, and whole days such as 48 drop the hours
// part. The VIP words do not change for 1. Burst and physical_box give an empty text on purpose of
// their own kind, since an unlisted kind would read as coins.
TEST(QuestRules, RewardLinesReadByKindAndCount) {
    const std::vector<std::pair<QuestReward, std::string>> cases = {
        {Line("xp", 50), "50 XP"},
        {Line("coins", 1), "1 COIN"},
        {Line("coins", 2), "2 COINS"},
        {Line("hard_covers", 1), "1 HARD COVER"},
        {Line("hard_covers", 3), "3 HARD COVERS"},
        {Line("sleeves", 1), "1 SLEEVE"},
        {Line("sleeves", 4), "4 SLEEVES"},
        {Line("free_spin", 1), "1 FREE SPIN"},
        {Line("free_spin", 0), "0 FREE SPIN"},
        {Line("free_spin", 5), "5 FREE SPINS"},
        {Line("vip", 24), "24 HOURS OF VIP"},
        {Line("vip", 1), "1 HOURS OF VIP"},
        {Line("vip", 25), "1 DAYS 1 HOURS OF VIP"},
        {Line("vip", 36), "1 DAYS 12 HOURS OF VIP"},
        {Line("vip", 47), "1 DAYS 23 HOURS OF VIP"},
        {Line("vip", 48), "2 DAYS OF VIP"},
        {Line("vip", 72), "3 DAYS OF VIP"},
        {Line("vip", 50), "2 DAYS 2 HOURS OF VIP"},
        {Line("packs", 1, "Gold Pack"), "Gold Pack"},
        {Line("boxes", 1, "Rookie Box"), "Rookie Box"},
        {Line("burst", 3), ""},
        {Line("physical_box", 1), ""},
        {Line("something_new", 7), "7 COINS"},  // an unknown kind is coins
    };
    for (const auto& [reward, text] : cases) EXPECT_EQ(QuestRewardText(reward), text) << reward.type << " " << reward.count;
}

}  // namespace
}  // namespace game::testing
