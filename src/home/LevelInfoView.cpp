#include "src/home/LevelInfoView.h"

#include "src/cardhunter/CardHunterController.h"

#include "engine/core/World.h"

namespace game {

void LevelInfoView::OnCloseAction() {
    if (CardHunterController::Instance) CardHunterController::Instance->canBlockTouches = false;
    engine::Destroy(gameObject());
}

}  // namespace game
