/*
 * Runs one tier's pop-up from display through claim to share. SetView must come first: it stores
 * the tier, the achievement id and the profile flag that the later steps read. SetButtonUI derives
 * the buttons from that stored state, so it can be called again whenever they need restoring, as
 * after a failed claim or a finished share. A successful claim grants the rewards, marks the
 * stored tier as claimed, tells the achievement controller and then reports the claim to the
 * player.
 */
#include "src/home/achievements/SingleTierPopup.h"

#include "src/base/TextCase.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"
#include "src/home/achievements/AchievementRules.h"
#include "src/home/achievements/BadgeCellView.h"
#include "src/home/quests/QuestClaimSupport.h"
#include "src/home/quests/QuestRules.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/share/SocialShare.h"
#include "src/net/APIHandler.h"
#include "src/home/HomeAPI.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"

#include <algorithm>

namespace game {

// Meant for one call per pop-up: the reward items are added to rewardContent without removing
// earlier ones, so a second call would list them twice.
void SingleTierPopup::SetView(const AchievementTier& tier, const std::optional<BadgeSprite>& sprite,
                              const std::string& achievementId, bool toProfile) {
    badgeData = tier;
    achievement_id = achievementId;
    gotoProfile = toProfile;
    if (RewardHeading) RewardHeading->SetText(ToUpper(tier.name));
    if (RewardInfo) RewardInfo->SetText(ToUpper(tier.desc));
    BadgeCellView::Paint(RewardImage.get(), RewardGlyph.get(), sprite);
    if (ActivitySliderUi) {
        // The lower bound of 1 on the target keeps the range from collapsing to 0 to 0.
        ActivitySliderUi->SetRange(0, static_cast<float>(std::max(tier.activity_count, 1)));
        ActivitySliderUi->SetValueWithoutNotify(static_cast<float>(tier.u_activity_count));
    }
    if (ActivityCountUi) ActivityCountUi->SetText(TierCountText(tier));
    for (const AchievementReward& reward : tier.reward_settings) AddReward(reward);
    // Comes after the fields are stored, because the buttons are worked out from badgeData and
    // gotoProfile.
    SetButtonUI();
}

void SingleTierPopup::AddReward(const AchievementReward& reward) const {
    if (!rewardContent) return;
    engine::GameObject* item = engine::Resources::Instantiate(AchievementController::REWARD_PATH, rewardContent.get());
    if (!item) return;
    const CommonRewardType type = reward.RewardType();
    if (auto* picture = item->GetComponent<engine::Image>()) {
        // With no sprite for this reward type, the item keeps the picture its template came with.
        if (auto sprite = MediaCache::Current().GetRewardSprite(type)) picture->SetSprite(sprite);
    }
    // The template: the count at the first child's first child, the glyph as the second child.
    if (item->childCount() > 1)
        if (auto* glyph = item->GetChild(1).GetComponent<engine::Text>()) glyph->SetText(game::RewardGlyph(type));
    if (item->childCount() > 0 && item->GetChild(0).childCount() > 0)
        if (auto* count = item->GetChild(0).GetChild(0).GetComponent<engine::Text>()) count->SetText(TierRewardText(reward));
}

// Gives null when the button, its first child or the text on that child is absent, so callers test
// the result before using it.
engine::Text* SingleTierPopup::ClaimLabel() const {
    if (!ClaimButton || ClaimButton->gameObject().childCount() == 0) return nullptr;
    return ClaimButton->gameObject().GetChild(0).GetComponent<engine::Text>();
}

void SingleTierPopup::SetButtonUI() {
    const TierButtons buttons = TierButtonsFor(badgeData, gotoProfile);
    if (ClaimButton) {
        ClaimButton->gameObject().SetActive(buttons.claimShown);
        ClaimButton->SetInteractable(buttons.claimInteractive);
    }
    if (engine::Text* label = ClaimLabel(); label && buttons.claimShown) label->SetText(buttons.claimText);
    if (buttomGroupClose) buttomGroupClose->SetActive(buttons.closeGroup);
    if (buttonGroupShare) buttonGroupShare->SetActive(buttons.shareGroup);
    if (buttonGroupSwitch) buttonGroupSwitch->SetActive(buttons.switchGroup);
}

void SingleTierPopup::ClaimApi() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    if (CurrentTopCanvas()) Spinner::Current().Start(*CurrentTopCanvas());
    // No second claim while this one is out.
    if (ClaimButton) ClaimButton->SetInteractable(false);
    // The reply may arrive after the pop-up has been closed, so the callback holds a Ref and tests
    // it instead of relying on this. The spinner is stopped before that test and so ends even when
    // the pop-up is gone.
    HomeAPI(api).ClaimAchievement(true, achievement_id, badgeData.tier_type,
                          [self = engine::Ref<SingleTierPopup>(this)](bool success, bool) {
                              Spinner::Current().Stop();
                              if (self) self->OnClaimReply(success);
                          });
}

void SingleTierPopup::OnClaimReply(bool success) {
    if (!success) {
        // badgeData is unchanged after a failure, so this rebuilds the buttons from the unclaimed
        // state and undoes the disabling done in ClaimApi.
        SetButtonUI();
        return;
    }
    for (const AchievementReward& reward : badgeData.reward_settings) GrantClaimedReward(reward, "Achievement");
    // Kept as claimed, so that the buttons a share restores offer no second claim.
    badgeData.claimed = true;
    // Label and button are changed directly instead of through SetButtonUI, so the button groups
    // stay as they were until the next SetButtonUI.
    if (engine::Text* label = ClaimLabel()) label->SetText("CLAIMED");
    if (ClaimButton) ClaimButton->SetInteractable(false);
    // Raised with the achievement id and tier type, which together tell listeners which badge was
    // claimed.
    if (AchievementController* controller = AchievementController::Instance())
        controller->ClaimAction.Raise(achievement_id, badgeData.tier_type);
    ClaimResponse();
}

void SingleTierPopup::ClaimResponse() const {
    // Sent ahead of the alert check, so the event is recorded even when there is no alert
    // controller to show the message.
    AnalyticsManager::FireAnalyticsEvent("Badges", {{"BadgeName", badgeData.name}, {"TierName", badgeData.tier_type}});
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    alerts->CreateAlert("Info", ClaimedBadgeText(badgeData.name), AlertType::Information, {"OK"}, {});
}

void SingleTierPopup::Shareinfo() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    // The button groups are hidden before the screenshot is requested, to keep them out of the
    // picture. SetButtonUI brings back the ones that fit the tier's state.
    for (auto* group : {buttomGroupClose.get(), buttonGroupShare.get(), buttonGroupSwitch.get()})
        if (group) group->SetActive(false);
    if (share) {
        share->ShareInfoWithScreenShot(BadgeShareText(badgeData.name), SHARE_SUBJECT,
                                       [self = engine::Ref<SingleTierPopup>(this)] {
                                           if (self) self->SetButtonUI();
                                       });
    } else {
        // Without a share component no callback will come, so the groups are restored at once.
        SetButtonUI();
    }
    // Counts the tap on share, not a completed share: it is sent without waiting for the callback.
    AnalyticsManager::FireAnalyticsEvent("ShareBadges", nlohmann::ordered_json::object());
}

void SingleTierPopup::ClosePopup() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    engine::Destroy(gameObject());
}

void SingleTierPopup::SwitchToProfile() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    if (SceneController* scenes = NavigationServices::Current().sceneController()) scenes->SwitchScene(SceneType::ProfileScene);
}

}  // namespace game
