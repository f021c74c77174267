/*
 * Fills the profile's achievement and showcase rows from the model, skipping widgets that are not
 * set. An achievement row takes its tier name and progress from one chosen tier, while the claim
 * mark looks through all of them.
 */
#include "src/home/ProfileRows.h"

#include "src/home/ProfileCounters.h"
#include "src/ui/RemoteImageBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

bool ProfileAchievementRow::HasClaimableTier(const Achievement& achievement) {
    for (const AchievementTier& tier : achievement.tiers)
        if (tier.enabled && !tier.claimed) return true;
    return false;
}

// With bronze claimed, silver neither claimed nor enabled, and gold enabled, the first pass
// returns gold; if gold is not enabled either, the second returns silver. The pointer leads into
// achievement.tiers and must not outlive that list.
const AchievementTier* ProfileAchievementRow::CurrentTier(const Achievement& achievement) {
    for (const AchievementTier& tier : achievement.tiers)
        if (tier.enabled && !tier.claimed) return &tier;
    for (const AchievementTier& tier : achievement.tiers)
        if (!tier.claimed) return &tier;
    return achievement.tiers.empty() ? nullptr : &achievement.tiers.back();
}

void ProfileAchievementRow::Load(const Achievement& achievement) {
    if (nameText) nameText->SetText(ProfileCounters::Upper(achievement.name));
    const AchievementTier* tier = CurrentTier(achievement);
    if (tierText) tierText->SetText(tier ? ProfileCounters::Upper(tier->tier_type) : "");
    if (progressText)
        progressText->SetText(tier ? std::to_string(tier->u_activity_count) + " / " + std::to_string(tier->activity_count) : "");
    if (claimable) claimable->SetActive(HasClaimableTier(achievement));
}

void ProfileShowcaseRow::Load(const Card& card) {
    if (nameText) nameText->SetText(card.Card_Full_Name());
    if (picture) picture->Load(card.thumb_image_url.empty() ? card.image_url : card.thumb_image_url, true);
}

}  // namespace game
