#include "src/core/hub/HubSpinner.h"

#include "src/core/hub/GameManager.h"

namespace game {

void StartHubSpinner() {
    GameManager* hub = GameManager::GetInstance();
    if (engine::GameObject* parent = hub ? hub->PopUpParent() : nullptr) hub->StartLoadingSpinner(*parent);
}

void StopHubSpinner() {
    if (GameManager* hub = GameManager::GetInstance()) hub->StopLoadingSpinner();
}

}  // namespace game
