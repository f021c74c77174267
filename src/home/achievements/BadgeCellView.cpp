/*
 * Shows one tier badge in one of three states, worked out from the claimed and enabled flags of
 * its own copy of the tier. SetView stores that copy, paints the picture and then sets the state
 * marks; ChangeUIOnClaim flips the copy to claimed and sets the marks again. Paint is static and
 * is shared with the tier pop-ups.
 */
#include "src/home/achievements/BadgeCellView.h"

#include "src/home/quests/QuestClaimSupport.h"
#include "src/home/quests/QuestRules.h"
#include "src/home/achievements/SingleTierPopup.h"
#include "src/core/GameServices.h"
#include "src/ui/art/Art.h"

#include "engine/resources/Resources.h"

namespace game {

void BadgeCellView::Paint(engine::Image* image, engine::Text* glyph, const std::optional<BadgeSprite>& badge) {
    if (image) {
        image->gameObject().SetActive(badge.has_value());
        if (badge) image->SetArt(art::Badge(), {badge->tint});
    }
    // Only the text is cleared here; whether the glyph's object is active is left to the caller.
    if (glyph) glyph->SetText(badge ? badge->glyph : "");
}

void BadgeCellView::SetView(const AchievementTier& tier, const std::string& achievementId, const std::string& activity) {
    badgeData = tier;
    achievement_id = achievementId;
    activity_name = activity;
    if (AchievementController* controller = AchievementController::Instance())
        badge = controller->GetAchievementTierIcon(LowerCase(tier.tier_type), activity);
    Paint(BadgeImage.get(), BadgeGlyph.get(), badge);
    SetBadgeTickUI();
}

// Claimed wins over enabled, so one state holds at a time. Claimed and enabled gives the tick
// without the glow, enabled alone gives the glow, and neither gives the lock.
void BadgeCellView::SetBadgeTickUI() {
    const bool claimed = badgeData.claimed;
    const bool ready = !claimed && badgeData.enabled;
    if (TickMarkUi) TickMarkUi->SetActive(claimed);
    if (LockedMarkUi) LockedMarkUi->SetActive(!claimed && !ready);
    // A locked badge shows the lock alone: the activity's glyph would show through it.
    if (BadgeGlyph) BadgeGlyph->gameObject().SetActive(claimed || ready);
    if (glow) glow->SetActive(ready);
}

void BadgeCellView::BadgeOnClickController() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    engine::GameObject* canvas = CurrentTopCanvas();
    if (!canvas) return;
    engine::GameObject* popUp = engine::Resources::Instantiate(AchievementController::SINGLE_TIER_POPUP_PATH, canvas);
    if (!popUp) return;
    // The pop-up copies the tier, so a claim made there does not change badgeData here.
    if (auto* view = popUp->GetComponent<SingleTierPopup>()) view->SetView(badgeData, badge, achievement_id, false);
}

void BadgeCellView::ChangeUIOnClaim() {
    badgeData.claimed = true;
    SetBadgeTickUI();
}

}  // namespace game
