#include "src/home/HomeHubEntries.h"

#include "src/home/AchievementController.h"
#include "src/home/DailyBonus.h"

namespace game {

void RegisterHomeWithHub(HubFeatures& features) {
    features.onInitialize.push_back([](GameManager&) { AchievementController::CreateOnce(); });
    DailyBonus::Register(features);
}

}  // namespace game
