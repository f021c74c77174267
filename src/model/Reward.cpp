#include "src/model/Reward.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace game {

namespace {
constexpr std::array<std::pair<std::string_view, CommonRewardType>, 10> REWARD_TYPES{{
    {"xp", CommonRewardType::XP},
    {"coins", CommonRewardType::Coins},
    {"packs", CommonRewardType::Pack},
    {"boxes", CommonRewardType::Box},
    {"hard_covers", CommonRewardType::HardCovers},
    {"sleeves", CommonRewardType::Sleeves},
    {"cards", CommonRewardType::Cards},
    {"vip", CommonRewardType::VIP},
    {"physical_box", CommonRewardType::PhysicalBox},
    {"free_spin", CommonRewardType::FreeSpin},
}};
}  // namespace

CommonRewardType Reward::RewardType() const {
    std::string lower = type;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [name, kind] : REWARD_TYPES) {
        if (lower == name) return kind;
    }
    return CommonRewardType::Coins;
}

}  // namespace game
