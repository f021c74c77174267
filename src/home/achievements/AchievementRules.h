#pragma once

#include "src/home/achievements/Achievement.h"

#include <string>

namespace game {

// What the single-tier pop-up offers for a tier.
struct TierButtons {
    bool claimShown = true;
    std::string claimText;
    bool claimInteractive = false;
    bool closeGroup = false;
    bool shareGroup = false;
    bool switchGroup = false;
};

// Opened by the home check (gotoProfile): only the way to the profile. Otherwise a tier not
// reached offers a dead "CLAIM" and close; a reached one "CLAIMED" or a live "CLAIM", and share.
TierButtons TierButtonsFor(const AchievementTier& tier, bool gotoProfile);
// "7/10": progress and target as the server sends them.
std::string TierCountText(const AchievementTier& tier);
// The count under a reward icon: the count, or "24 H" for VIP hours.
std::string TierRewardText(const AchievementReward& reward);
// The alert after a claim.
std::string ClaimedBadgeText(const std::string& tierName);
// The text of a badge share: the badge's name in upper case.
std::string BadgeShareText(const std::string& tierName);

}  // namespace game
