/*
 * Builds one line per tier of an achievement under Parent and fills it with the tier's text,
 * progress and badge. A line keeps its own copy of the tier and a reference to the pop-up that
 * made it. A tap on the badge uses both: it opens the tier's own pop-up under the outermost
 * canvas, then closes this one. The back key runs the same ClosePopup while the pop-up is enabled.
 */
#include "src/home/achievements/AllAchievementTierPopup.h"

#include "src/base/TextCase.h"
#include "src/home/achievements/BadgeCellView.h"
#include "src/home/quests/QuestRules.h"
#include "src/home/achievements/SingleTierPopup.h"
#include "src/core/GameServices.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace game {

void AllAchievementCellview::SetUIData(const AchievementTier& tier, const std::string& achievementId,
                                       const std::string& activity, AllAchievementTierPopup& popUp) {
    tierData = tier;
    achivement_id = achievementId;
    activity_name = activity;
    parentPopUp = &popUp;
    if (ProgressionSlider) {
        // The upper end is at least 1, so a tier with a target of 0 still gets a range of some
        // width. With a target of 10 and 4 done, the slider runs 0 to 10 and stands at 4.
        ProgressionSlider->SetRange(0, static_cast<float>(std::max(tier.activity_count, 1)));
        ProgressionSlider->SetValueWithoutNotify(static_cast<float>(tier.u_activity_count));
    }
    if (BadgeName) BadgeName->SetText(ToUpper(tier.name));
    if (BadgetDescription) BadgetDescription->SetText(ToUpper(tier.desc));
    if (AchievementController* controller = AchievementController::Instance())
        badge = controller->GetAchievementTierIcon(LowerCase(tier.tier_type), activity);
    BadgeCellView::Paint(BadgeImage.get(), BadgeGlyph.get(), badge);
}

void AllAchievementCellview::BadgeOnClickController() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    // The root of the pop-up's own tree here is its canvas: above it only the scene frame.
    engine::GameObject* root = nullptr;
    // Climbs to the top without stopping at the first canvas: a later match overwrites an earlier
    // one, so a nested canvas loses to the one that encloses it.
    for (engine::GameObject* at = &gameObject(); at; at = at->parent())
        if (at->GetComponent<engine::Canvas>()) root = at;
    if (!root) return;
    engine::GameObject* popUp = engine::Resources::Instantiate(AchievementController::SINGLE_TIER_POPUP_PATH, root);
    if (popUp)
        if (auto* view = popUp->GetComponent<SingleTierPopup>()) view->SetView(tierData, badge, achivement_id, false);
    // Closing comes last, as this line belongs to the pop-up being destroyed.
    if (parentPopUp) parentPopUp->ClosePopup();
}

void AllAchievementTierPopup::SetView(const Achievement& achievement) {
    if (!Parent) return;
    for (const AchievementTier& tier : achievement.tiers) {
        engine::GameObject* line = engine::Resources::Instantiate(AchievementController::TIER_LINE_PATH, Parent.get());
        if (!line) continue;
        line->SetActive(true);
        if (auto* view = line->GetComponent<AllAchievementCellview>())
            view->SetUIData(tier, achievement.achievement_id, achievement.activity, *this);
    }
}

void AllAchievementTierPopup::ClosePopup() { engine::Destroy(gameObject()); }

// The callback holds a plain this, so the registration must not outlive the pop-up; OnDisable
// releases it.
void AllAchievementTierPopup::OnEnable() { _back = BackKey::Register(BackRow::AchievementTierPopUp, [this] { ClosePopup(); }); }

void AllAchievementTierPopup::OnDisable() { _back.Release(); }

}  // namespace game
