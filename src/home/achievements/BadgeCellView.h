#pragma once

#include "src/home/achievements/Achievement.h"
#include "src/home/achievements/AchievementController.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

namespace game {

// One tier badge in an achievement row: its picture and whether it is claimed, ready or locked.
// A tap opens the tier's pop-up.
class BadgeCellView : public engine::Behaviour {
public:
    void SetView(const AchievementTier& tier, const std::string& achievementId, const std::string& activity);
    void SetBadgeTickUI();
    void BadgeOnClickController();
    void ChangeUIOnClaim();

    // Draws a badge picture in image (tinted art) with its glyph; none leaves it empty.
    static void Paint(engine::Image* image, engine::Text* glyph, const std::optional<BadgeSprite>& badge);

    // Set by the template.
    engine::Ref<engine::Image> BadgeImage;
    engine::Ref<engine::Text> BadgeGlyph;
    engine::Ref<engine::GameObject> TickMarkUi;
    engine::Ref<engine::GameObject> LockedMarkUi;
    engine::Ref<engine::GameObject> glow;

    AchievementTier badgeData;
    std::string achievement_id;
    std::string activity_name;
    std::optional<BadgeSprite> badge;  // the picture shown
};

}  // namespace game
