#include "src/market/TradeTutorialController.h"

namespace game {

bool TradeTutorialController::IsShowingTutorial() const {
    return tutorialOverlay && tutorialObject && tutorialObject->activeInHierarchy();
}

void TradeTutorialController::Awake() { instance = this; }

void TradeTutorialController::OnEnable() {
    _back = BackKey::Block(BackRow::TradeTutorial, [this] { return IsShowingTutorial(); });
}

void TradeTutorialController::OnDisable() { _back.Release(); }

void TradeTutorialController::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

}  // namespace game
