/*
 * Turns the type text of a reward line into its kind by lowercasing a copy, searching a table
 * shared by all lines, then testing the words that depend on the line.
 */
#include "src/model/Reward.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace game {

namespace {

struct RewardName {
    std::string_view name;
    CommonRewardType kind;
};

// Known to every reward line.
constexpr std::array<RewardName, 9> COMMON_REWARD_TYPES{{
    {"xp", CommonRewardType::XP},
    {"coins", CommonRewardType::Coins},
    {"packs", CommonRewardType::Pack},
    {"boxes", CommonRewardType::Box},
    {"hard_covers", CommonRewardType::HardCovers},
    {"sleeves", CommonRewardType::Sleeves},
    {"vip", CommonRewardType::VIP},
    {"physical_box", CommonRewardType::PhysicalBox},
    {"free_spin", CommonRewardType::FreeSpin},
}};

}  // namespace

CommonRewardType RewardTypeOf(const std::string& type, RewardLine line) {
    std::string lower = type;
    // std::tolower is undefined for negative values, so each char goes through unsigned char
    // first.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [name, kind] : COMMON_REWARD_TYPES) {
        if (lower == name) return kind;
    }
    if (line == RewardLine::General && lower == "cards") return CommonRewardType::Cards;
    // "Burst" on a Quest line misses the table and gives Fumble here; on the General line it falls
    // through to Coins.
    if (line != RewardLine::General && lower == "burst") return CommonRewardType::Fumble;
    return CommonRewardType::Coins;
}

}  // namespace game
