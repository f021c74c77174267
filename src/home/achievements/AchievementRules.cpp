/*
 * Turns a tier's state into button flags and display texts, without touching a widget or keeping
 * state.
 */
#include "src/home/achievements/AchievementRules.h"

#include "src/base/TextCase.h"
#include "src/home/quests/QuestRules.h"

#include <fmt/format.h>

namespace game {

// The order of the checks decides: gotoProfile beats progress, and progress beats claimed. At 7 of
// 10 the claim is dead even if claimed is set; at 10 of 10 and unclaimed it is live. Each result
// turns on exactly one of the three button groups, and the tier's enabled flag plays no part.
TierButtons TierButtonsFor(const AchievementTier& tier, bool gotoProfile) {
    if (gotoProfile) return {false, "", false, false, false, true};
    if (tier.u_activity_count < tier.activity_count) return {true, "CLAIM", false, true, false, false};
    if (tier.claimed) return {true, "CLAIMED", false, false, true, false};
    return {true, "CLAIM", true, false, true, false};
}

std::string TierCountText(const AchievementTier& tier) {
    return fmt::format("{}/{}", tier.u_activity_count, tier.activity_count);
}

std::string TierRewardText(const AchievementReward& reward) {
    if (reward.RewardType() == CommonRewardType::VIP) return fmt::format("{} H", reward.count);
    return std::to_string(reward.count);
}

std::string ClaimedBadgeText(const std::string& tierName) {
    return fmt::format("Congratulations you have successfully unlocked\n<color=#FFC500FF>{}</color> Badge", tierName);
}

std::string BadgeShareText(const std::string& tierName) {
    return fmt::format("Look what I just unlocked!\n\nA {} Badge!! Check it out..", ToUpper(tierName));
}

}  // namespace game
