#include "src/packwars/PackWarsTutorial.h"

#include "src/core/DataHandler.h"
#include "src/core/hub/GameManager.h"

namespace game {

bool PackWarsTutorial::ShowTutorialPackBattle() const {
    const GameManager* hub = GameManager::GetInstance();
    if (!hub || !hub->Data() || !hub->Data()->userDataModel) return false;
    return hub->Data()->userDataModel->is_pack_battle == 0;
}

}  // namespace game
