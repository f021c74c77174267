#pragma once

#include "src/home/achievements/Achievement.h"
#include "src/home/achievements/AchievementController.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

namespace game {

class SocialShare;

// One tier's pop-up: its badge, progress and rewards, and by its state the claim, the badge
// share or (from the home announcement) the way to the profile.
class SingleTierPopup : public engine::Behaviour {
public:
    static constexpr char SHARE_SUBJECT[] = "Achievement Completed on MOSVAL ZARVO";

    void SetView(const AchievementTier& tier, const std::optional<BadgeSprite>& sprite, const std::string& achievementId,
                 bool gotoProfile);
    void SetButtonUI();
    void ClaimApi();
    void ClaimResponse() const;
    void Shareinfo();
    void ClosePopup();
    void SwitchToProfile();

    // Set by the template.
    engine::Ref<engine::Text> RewardHeading;
    engine::Ref<engine::Text> RewardInfo;
    engine::Ref<engine::Image> RewardImage;
    engine::Ref<engine::Text> RewardGlyph;
    engine::Ref<engine::Slider> ActivitySliderUi;
    engine::Ref<engine::Text> ActivityCountUi;
    engine::Ref<engine::Button> ClaimButton;  // its first child holds the label
    engine::Ref<SocialShare> share;
    engine::Ref<engine::GameObject> rewardContent;
    engine::Ref<engine::GameObject> buttomGroupClose;
    engine::Ref<engine::GameObject> buttonGroupShare;
    engine::Ref<engine::GameObject> buttonGroupSwitch;

    std::string achievement_id;
    AchievementTier badgeData;
    bool gotoProfile = false;

private:
    engine::Text* ClaimLabel() const;
    void OnClaimReply(bool success);
    void AddReward(const AchievementReward& reward) const;
};

}  // namespace game
