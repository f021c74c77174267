#include "src/market/TradeTutorialController.h"

#include "src/core/registry/FeatureRegistry.h"

namespace game {

bool TradeTutorialController::IsShowingTutorial() const {
    return tutorialOverlay && tutorialObject && tutorialObject->activeInHierarchy();
}

void TradeTutorialController::Awake() { instance = this; }

void TradeTutorialController::OnEnable() {
    _back = BackKey::Block(BackRow::TradeTutorial, [this] { return IsShowingTutorial(); });
    // The top bar, the bottom menu and the filter panel hold still while the tutorial shows.
    FeatureRegistry::Current().Offer<TradeTutorial>(*this, "market");
}

void TradeTutorialController::OnDisable() {
    _back.Release();
    FeatureRegistry::Current().Withdraw<TradeTutorial>(*this);
}

void TradeTutorialController::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

}  // namespace game
