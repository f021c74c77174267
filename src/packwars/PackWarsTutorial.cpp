#include "src/packwars/PackWarsTutorial.h"

#include "src/core/DataHandler.h"
#include "src/core/hub/GameManager.h"

namespace game {

bool PackWarsTutorial::ShowTutorialPackBattle() const {
    const GameManager* hub = GameManager::GetInstance();
    if (!hub || !hub->dataHandler || !hub->dataHandler->userDataModel) return false;
    return hub->dataHandler->userDataModel->is_pack_battle == 0;
}

}  // namespace game
