#pragma once

#include "src/home/achievements/Achievement.h"

#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

// One badge picture: named after the activity it is earned in, drawn as the tier's colour with
// the activity's icon glyph.
struct BadgeSprite {
    std::string name;
    engine::Color tint;
    std::string glyph;
};

// The achievements' shared entry point, one per run, made when the hub starts: the badge
// artwork, the row template, the claim event and the home screen's check for a ready tier.
class AchievementController {
public:
    static constexpr char SINGLE_TIER_POPUP_PATH[] = "Prefabs/Achivements/SingleTierRewardPopup";
    static constexpr char ALL_TIERS_POPUP_PATH[] = "Prefabs/Achivements/AllAchievemntPopup";
    static constexpr char TIER_LINE_PATH[] = "Prefabs/Achivements/AllAchievenemntsLayers";
    static constexpr char REWARD_PATH[] = "Prefabs/Achivements/RewardUiType";
    static constexpr char ROW_PATH[] = "Prefabs/Achivements/AchievementCell";

    AchievementController();

    // The run's controller, null before the hub's start-up made it.
    static AchievementController* Instance() { return Held().get(); }
    static void CreateOnce() {
        if (!Held()) Held() = std::make_unique<AchievementController>();
    }

    // The badge of tier_type ("bronze" to "diamond"; none or any other: bronze) for activity;
    // nothing when the tier's artwork has none of that name.
    std::optional<BadgeSprite> GetAchievementTierIcon(const std::string& tier_type, const std::string& activity) const;
    // Asks for the list and, on the home screen after the tour, announces the first tier that
    // is ready to claim with the way to the profile.
    void CheckIfAchievementIsUnlocked() const;
    // The first tier ready to claim (reached, not claimed), in server order; null when none is.
    static const AchievementTier* FirstClaimableTier(const std::vector<Achievement>& list,
                                                     const Achievement** owner = nullptr);

    // The row template the profile lists achievements with (AchievementCell::OnLoad).
    std::string achiementCellObject = ROW_PATH;
    std::vector<BadgeSprite> bronzeBadge;
    std::vector<BadgeSprite> silverBadge;
    std::vector<BadgeSprite> goldBadge;
    std::vector<BadgeSprite> platinumBadge;
    std::vector<BadgeSprite> diamondBadge;

    // Raised after a successful claim with (achievement_id, tier_type).
    engine::Event<const std::string&, const std::string&> ClaimAction;

private:
    static void OnListForHome(bool success, const std::vector<Achievement>& list);
    static std::unique_ptr<AchievementController>& Held() {
        static std::unique_ptr<AchievementController> held;
        return held;
    }
};

}  // namespace game
