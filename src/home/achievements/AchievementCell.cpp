/*
 * Builds one achievement row from its own copy of the data and keeps it current as claims are
 * made. OnLoad subscribes to the controller's claim event, sets the title and icon, then creates
 * the badges. Each later event goes through ClaimAction, which updates the copy and the matching
 * badge. The same copy feeds the all-tiers pop-up, and the subscription ends in OnDestroy.
 */
#include "src/home/achievements/AchievementCell.h"

#include "src/base/TextCase.h"
#include "src/core/services/MediaCache.h"
#include "src/home/achievements/AchievementController.h"
#include "src/home/achievements/AllAchievementTierPopup.h"
#include "src/home/achievements/BadgeCellView.h"
#include "src/home/quests/QuestClaimSupport.h"
#include "src/home/quests/QuestRules.h"
#include "src/core/GameServices.h"

#include "engine/resources/Resources.h"

namespace game {

void AchievementCell::OnLoad(const Achievement& item) {
    dataModel = item;
    if (AchievementController* controller = AchievementController::Instance()) {
        _claims = controller->ClaimAction.Subscribe(
            [self = engine::Ref<AchievementCell>(this)](const std::string& achievementId, const std::string& tierType) {
                if (self) self->ClaimAction(achievementId, tierType);
            });
    }
    if (title) title->SetText(ToUpper(item.name));
    const std::string activity = LowerCase(item.activity);
    if (auto sprite = MediaCache::Current().GetModuleSprite(activity); sprite && thumbnail) thumbnail->SetSprite(sprite);
    if (thumbnailGlyph) {
        // The controller builds its tier lists with the same glyph per activity and only the tint
        // differs, so the bronze badge serves for the row.
        const auto badge = AchievementController::Instance()
                               ? AchievementController::Instance()->GetAchievementTierIcon("bronze", activity)
                               : std::nullopt;
        thumbnailGlyph->SetText(badge ? badge->glyph : "");
    }
    SetBadgesView();
}

void AchievementCell::SetBadgesView() {
    if (!content) return;
    // Badges are added after whatever content already holds, in the order of the tiers.
    for (const AchievementTier& tier : dataModel.tiers) {
        engine::GameObject* badge = engine::Resources::Instantiate(badgeObject, content.get());
        if (!badge) continue;
        if (auto* view = badge->GetComponent<BadgeCellView>()) view->SetView(tier, dataModel.achievement_id, dataModel.activity);
    }
}

void AchievementCell::OpenViewAllAchievementView() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    engine::GameObject* canvas = CurrentTopCanvas();
    if (!canvas) return;
    engine::GameObject* popUp = engine::Resources::Instantiate(AchievementController::ALL_TIERS_POPUP_PATH, canvas);
    if (!popUp) return;
    if (auto* view = popUp->GetComponent<AllAchievementTierPopup>()) view->SetView(dataModel);
}

// The copy is marked before the content check, so the all-tiers pop-up gets the claimed state even
// when the row has no badge strip. A silver claim marks the first silver tier and redraws the
// first silver badge; events for other achievements end at once.
void AchievementCell::ClaimAction(const std::string& achievementId, const std::string& tierType) {
    if (achievementId != dataModel.achievement_id) return;
    for (AchievementTier& tier : dataModel.tiers) {
        if (tier.tier_type != tierType) continue;
        tier.claimed = true;
        break;
    }
    if (!content) return;
    for (const auto& child : content->children()) {
        auto* badge = child->GetComponent<BadgeCellView>();
        if (!badge || badge->badgeData.tier_type != tierType) continue;
        badge->ChangeUIOnClaim();
        return;
    }
}

void AchievementCell::OnDestroy() { _claims.Release(); }

}  // namespace game
