#include "src/home/HomeSpinner.h"

#include "src/core/hub/GameManager.h"

namespace game {

void HomeSpinner::Start(engine::GameObject* parent) {
    ++_pending;
    GameManager* hub = GameManager::GetInstance();
    if (hub && parent) hub->StartLoadingSpinner(*parent);
}

void HomeSpinner::Stop() {
    if (_pending == 0) return;
    if (--_pending > 0) return;
    if (GameManager* hub = GameManager::GetInstance()) hub->StopLoadingSpinner();
}

void HomeSpinner::StopAll() {
    if (_pending == 0) return;
    _pending = 1;
    Stop();
}

}  // namespace game
