#pragma once

#include "src/home/achievements/Achievement.h"
#include "src/home/achievements/AchievementController.h"
#include "src/core/routing/BackKey.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

namespace game {

class AllAchievementTierPopup;

// One tier line of the all-tiers pop-up: its badge, name, description and progress. A tap on
// the badge opens the tier's own pop-up in place of this one.
class AllAchievementCellview : public engine::Behaviour {
public:
    void SetUIData(const AchievementTier& tier, const std::string& achievementId, const std::string& activity,
                   AllAchievementTierPopup& popUp);
    void BadgeOnClickController();

    // Set by the template.
    engine::Ref<engine::Image> BadgeImage;
    engine::Ref<engine::Text> BadgeGlyph;
    engine::Ref<engine::Text> BadgeName;
    engine::Ref<engine::Text> BadgetDescription;
    engine::Ref<engine::Slider> ProgressionSlider;

    AchievementTier tierData;
    std::string achivement_id;
    engine::Ref<AllAchievementTierPopup> parentPopUp;
    std::string activity_name;
    std::optional<BadgeSprite> badge;
};

// Every tier of one achievement, one line each.
class AllAchievementTierPopup : public engine::Behaviour {
public:
    void SetView(const Achievement& achievement);
    void ClosePopup();

    // Set by the template.
    engine::Ref<engine::GameObject> Parent;

protected:
    // The back key closes the pop-up while it is shown.
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _back;
};

}  // namespace game
