#pragma once

namespace game {

// The achievements' coordinator, created once by the hub's start-up.
class AchievementController {};

}  // namespace game
