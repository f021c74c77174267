#pragma once

namespace game {

// The achievement row and its badge, the tier pop-ups and their reward icon.
void RegisterAchievementTemplates();

}  // namespace game
