#include "src/market/TradeTutorialController.h"

#include "src/core/chrome/ChromeServices.h"
#include "src/core/seams/TradeTutorialSeam.h"

namespace game {

bool TradeTutorialController::IsShowingTutorial() const {
    return tutorialOverlay && tutorialObject && tutorialObject->activeInHierarchy();
}

void TradeTutorialController::Awake() { instance = this; }

void TradeTutorialController::OnEnable() {
    _back = BackKey::Block(BackRow::TradeTutorial, [this] { return IsShowingTutorial(); });
    // The top bar, the bottom menu and the filter panel hold still while the tutorial shows.
    ChromeServices::Current().IsShowingTutorial = [self = engine::Ref(this)] { return self && self->IsShowingTutorial(); };
    TradeTutorialSeam::IsShowingTutorial = [self = engine::Ref(this)] { return self && self->IsShowingTutorial(); };
}

void TradeTutorialController::OnDisable() {
    _back.Release();
    ChromeServices::Current().IsShowingTutorial = nullptr;
    TradeTutorialSeam::Clear();
}

void TradeTutorialController::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

}  // namespace game
