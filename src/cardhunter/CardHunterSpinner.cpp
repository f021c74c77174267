#include "src/cardhunter/CardHunterSpinner.h"

#include "src/core/hub/GameManager.h"
#include "src/core/navigation/SceneHandler.h"

namespace game {

engine::GameObject* CardHunterTopCanvas() {
    const GameManager* hub = GameManager::GetInstance();
    SceneHandler* scene = hub ? hub->GetSceneHandler() : nullptr;
    return scene && scene->topCanvas ? scene->topCanvas.get() : nullptr;
}

void StartCardHunterSpinner() {
    GameManager* hub = GameManager::GetInstance();
    engine::GameObject* canvas = CardHunterTopCanvas();
    if (hub && canvas) hub->StartLoadingSpinner(*canvas);
}

void StopCardHunterSpinner() {
    if (GameManager* hub = GameManager::GetInstance()) hub->StopLoadingSpinner();
}

}  // namespace game
