#pragma once

#include <memory>

namespace game {

// The achievements' controller, made once per run when the hub starts.
class AchievementController {
public:
    // The run's controller, null before the hub's start-up made it.
    static AchievementController* Instance() { return Held().get(); }
    static void CreateOnce() {
        if (!Held()) Held() = std::make_unique<AchievementController>();
    }

private:
    static std::unique_ptr<AchievementController>& Held() {
        static std::unique_ptr<AchievementController> held;
        return held;
    }
};

}  // namespace game
