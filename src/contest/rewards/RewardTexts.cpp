/*
 * Pure conversions from contest reward data to the words and skins the reward views show. They
 * hold no state, so they can be called in any order.
 */
#include "src/contest/rewards/RewardTexts.h"

#include "src/base/TextCase.h"

#include <fmt/format.h>

#include <charconv>

namespace game {

RewardSkin RewardSkinOf(int index) {
    switch (index) {
        case 0: return RewardSkin::Gold;
        case 1: return RewardSkin::Silver;
        case 2: return RewardSkin::Bronze;
        default: return RewardSkin::Other;
    }
}

std::string RewardRankText(int rankFrom, int rankTo) {
    if (rankFrom == rankTo) return fmt::format("{}", rankFrom);
    return fmt::format("{}-{}", rankFrom, rankTo);
}

std::optional<std::string> RewardCountText(const ContestReward& reward) {
    switch (reward.RewardType()) {
        case CommonRewardType::Coins:
            // The plural starts at 2, so 1 and 0 both read "COIN".
            return fmt::format("{} {}", reward.count, reward.count >= 2 ? "COINS" : "COIN");
        case CommonRewardType::Pack:
        case CommonRewardType::PhysicalBox:
        case CommonRewardType::Box:
            return fmt::format("{} {}", reward.count, ToUpper(reward.desc));
        case CommonRewardType::VIP:
            return fmt::format("VIP - {} {}", reward.count, reward.count >= 2 ? "HOURS" : "HOUR");
        default:
            return std::nullopt;
    }
}

std::optional<int> WonRewardRank(const std::string& rank) {
    int value = 0;
    const char* end = rank.data() + rank.size();
    const auto [stop, error] = std::from_chars(rank.data(), end, value);
    // from_chars takes the longest numeric start, so the stop check turns away "3rd", where it
    // halts after the 3. Letters first or a value too big for int set error, and "0" or "-2" parse
    // but fall below 1.
    if (rank.empty() || error != std::errc{} || stop != end || value < 1) return std::nullopt;
    return value;
}

std::string NoRewardsText(const std::string& rewardStatus) {
    return rewardStatus == "PROCESSED" ? "NO REWARDS\n\nBETTER LUCK NEXT TIME" : "LIVE GAME IS RUNNING\n\nCOME BACK LATER";
}

}  // namespace game
