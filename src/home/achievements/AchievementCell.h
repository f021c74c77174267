#pragma once

#include "src/home/achievements/Achievement.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

// One achievement row: its icon and name, and a strip of one badge per tier. Lives in any
// vertical list (the profile's); follows claims made anywhere while it exists.
class AchievementCell : public engine::Behaviour {
public:
    static constexpr char BADGE_PATH[] = "Prefabs/Achivements/BadgeCell";

    void OnLoad(const Achievement& item);
    void SetBadgesView();
    void OpenViewAllAchievementView();
    // A claim of the row's achievement marks its first tier of that type and that badge.
    void ClaimAction(const std::string& achievementId, const std::string& tierType);

    // Set by the template.
    engine::Ref<engine::Image> thumbnail;
    engine::Ref<engine::Text> thumbnailGlyph;
    engine::Ref<engine::Text> title;
    std::string badgeObject = BADGE_PATH;
    engine::Ref<engine::GameObject> content;

    Achievement dataModel;

protected:
    void OnDestroy() override;

private:
    engine::Subscription _claims;
};

}  // namespace game
