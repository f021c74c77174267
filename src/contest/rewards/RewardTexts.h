#pragma once

#include "src/model/Reward.h"

#include <optional>
#include <string>

namespace game {

// The look of a reward tier by its place in the list: first gold, second silver, third bronze.
enum class RewardSkin { Gold, Silver, Bronze, Other };
RewardSkin RewardSkinOf(int index);

// "4-10" for a span of ranks, "1" for one rank.
std::string RewardRankText(int rankFrom, int rankTo);

// The count text of one reward: "500 COINS", "1 COIN", "2 GOLD PACK", "VIP - 24 HOURS"; nothing
// for a kind the tier rows do not show.
std::optional<std::string> RewardCountText(const ContestReward& reward);

// A won reward's rank: a decimal integer of 1 or more, else nothing.
std::optional<int> WonRewardRank(const std::string& rank);

// What a team that won nothing reads, by the reward status.
std::string NoRewardsText(const std::string& rewardStatus);

}  // namespace game
