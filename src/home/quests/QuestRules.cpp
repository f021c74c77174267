/*
 * Holds the rules that turn quest and reward data into types, texts, glyphs and deep links. An
 * activity name is first matched to a quest type, and that type then selects the look and the
 * screen to open. The quest cell and its pop-up both draw on these functions, so a change here
 * shows in both. The functions keep no state; the current time is passed in.
 */
#include "src/home/quests/QuestRules.h"

#include "src/ui/Icons.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <array>
#include <limits>
#include <string_view>
#include <utility>

namespace game {

namespace {

// Several activities share a type, so adding a server activity to an existing kind needs only a
// new row. Names are compared with their case.
constexpr auto ACTIVITIES = std::to_array<std::pair<std::string_view, QuestType>>({
    {"direct_trade_participate", QuestType::TradeParticipate},
    {"trade_match_participate", QuestType::TradeParticipate},
    {"direct_trade_complete", QuestType::MyTrade},
    {"trade_match_complete", QuestType::MyTrade},
    {"open_trade_complete", QuestType::MyTrade},
    {"pack_battle", QuestType::PackBattle},
    {"battle_participate", QuestType::PackBattle},
    {"contest_paid_count", QuestType::Contest},
    {"contest_free_count", QuestType::Contest},
    {"contest_total_count", QuestType::Contest},
    {"contest_vip_count", QuestType::Contest},
    {"card_hunter", QuestType::CardHunter},
    {"mystery_box_count", QuestType::MysteryBox},
    {"mystery_box_jackpots_count", QuestType::MysteryBox},
    {"spin_wheel", QuestType::SpinWheel},
    {"spin_wheel_vip", QuestType::SpinWheel},
    {"pack", QuestType::Pack},
    {"box", QuestType::Box},
    {"by_team", QuestType::Cards},
    {"auction_create", QuestType::Auction},
    {"auction_complete", QuestType::Auction},
});

// A count with its singular or plural word.
std::string Counted(int count, const char* one, const char* many) {
    // The plural starts at 2: "1 COIN", "2 COINS".
    return fmt::format("{} {}", count, count > 1 ? many : one);
}

}  // namespace

QuestType QuestTypeOf(const std::string& activity) {
    for (const auto& [name, type] : ACTIVITIES)
        if (name == activity) return type;
    // An activity missing from the table still gets a usable type, and with it the trade look and
    // link.
    return QuestType::TradeParticipate;
}

std::int32_t QuestData::RemainingTime(std::int32_t now) const {
    // Milliseconds are cut to whole seconds: an end of 100900 with now at 40 gives 100 - 40 = 60.
    // The sum is done in 64 bits, then clamped, so a very distant end stays at the 32-bit limit
    // instead of wrapping to the other sign.
    const std::int64_t left = e_date / 1000 - now;
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(left, low, high));
}

// Under a day the clock text is used; from 24 hours on, only days and hours are given. A remainder
// below 2 hours is dropped, which avoids "1 HOURS": 25 hours reads " 1 DAY", 47 reads " 1 DAY 23
// HOURS" and 50 reads " 2 DAYS 2 HOURS".
std::string QuestCountdown::Text() const {
    if (hours < 24) return ClockCountdown::Text();
    const int days = hours / 24;
    const int rest = hours % 24;
    const char* word = hours < 48 ? "DAY" : "DAYS";
    if (rest < 2) return fmt::format(" {} {}", days, word);
    return fmt::format(" {} {} {} HOURS", days, word, rest);
}

// The last value is the route TapAction sends to the deep link manager. The flag before it makes
// the cell and the pop-up enlarge the icon and hide its frame; only packs and boxes set it.
QuestLook QuestLookOf(QuestType type) {
    switch (type) {
        case QuestType::TradeParticipate: return {"Images/HomeModules/6", icon::Trade, false, "trade_Create"};
        case QuestType::MyTrade: return {"Images/HomeModules/6", icon::Trade, false, "myTrades"};
        case QuestType::PackBattle: return {"Images/HomeModules/4", icon::Games, false, "packBattle"};
        case QuestType::Contest: return {"Images/HomeModules/3", icon::Trophy, false, "contest"};
        case QuestType::CardHunter: return {"Images/HomeModules/1", icon::Visibility, false, "cardHunter"};
        case QuestType::MysteryBox: return {"Images/HomeModules/9", icon::Gift, false, "mysteryBox"};
        case QuestType::SpinWheel: return {"Images/RewardIcons/Spin_Wheel_Reward", icon::Star, false, "spin_wheel"};
        case QuestType::Pack: return {"Images/RewardIcons/Pack_Reward", icon::Cards, true, "store_packs"};
        case QuestType::Box: return {"Images/RewardIcons/Box_Reward", icon::Store, true, "store_boxes"};
        case QuestType::Cards: return {"Images/HomeModules/Collection", icon::Album, false, "collection"};
        case QuestType::Auction: return {"Images/HomeModules/8", icon::Leaderboard, false, "auction_All"};
    }
    // Reached only by a value outside the enum, which gets the same look as TradeParticipate.
    return {"Images/HomeModules/6", icon::Trade, false, "trade_Create"};
}

std::string QuestCountText(const QuestData& quest) {
    // Progress past the goal is capped for display: 7 of 5 reads "5/5".
    return fmt::format("{}/{}", std::min(quest.u_activity_count, quest.activity_count), quest.activity_count);
}

// Up to a full day stays in hours, so 24 reads "24 HOURS OF VIP". Whole days from 48 hours drop
// the hours part: 72 reads "3 DAYS OF VIP", while 50 reads "2 DAYS 2 HOURS OF VIP".
std::string VipRewardText(int hours) {
    if (hours <= 24) return fmt::format("{} HOURS OF VIP", hours);
    if (hours >= 48 && hours % 24 == 0) return fmt::format("{} DAYS OF VIP", hours / 24);
    return fmt::format("{} DAYS {} HOURS OF VIP", hours / 24, hours % 24);
}

std::string QuestRewardText(const QuestReward& reward) {
    const int count = reward.count;
    switch (reward.RewardType()) {
        case CommonRewardType::XP: return fmt::format("{} XP", count);
        case CommonRewardType::Coins: return Counted(count, "COIN", "COINS");
        case CommonRewardType::HardCovers: return Counted(count, "HARD COVER", "HARD COVERS");
        case CommonRewardType::Sleeves: return Counted(count, "SLEEVE", "SLEEVES");
        case CommonRewardType::FreeSpin: return Counted(count, "FREE SPIN", "FREE SPINS");
        case CommonRewardType::VIP: return VipRewardText(count);
        case CommonRewardType::Pack:
        // A pack or a box is described by its own text from the reward data; its count is not
        // shown.
        case CommonRewardType::Box: return reward.desc;
        default: return "";
    }
}

}  // namespace game

namespace game {

std::string LowerCase(std::string text) {
    // Taking each character as unsigned matters: std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Kinds that look alike share a glyph, such as packs with cards. SetRewards shows it beside the
// stock sprite until a downloaded picture takes over.
const char* RewardGlyph(CommonRewardType type) {
    switch (type) {
        case CommonRewardType::XP: return icon::Star;
        case CommonRewardType::Coins: return icon::Coins;
        case CommonRewardType::Pack:
        case CommonRewardType::Cards: return icon::Cards;
        case CommonRewardType::Box:
        case CommonRewardType::PhysicalBox: return icon::Gift;
        case CommonRewardType::HardCovers:
        case CommonRewardType::Sleeves: return icon::Album;
        case CommonRewardType::Fumble: return icon::Football;
        case CommonRewardType::VIP: return icon::Trophy;
        case CommonRewardType::FreeSpin: return icon::Games;
        default: return "";
    }
}

}  // namespace game
