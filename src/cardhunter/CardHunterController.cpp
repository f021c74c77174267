#include "src/cardhunter/CardHunterController.h"

#include "src/core/chrome/ChromeServices.h"

namespace game {

void CardHunterController::Awake() {
    Instance = this;
    ChromeServices::Current().blockCardHunterTouches = [](bool block) {
        if (Instance) Instance->canBlockTouches = block;
    };
}

void CardHunterController::OnDestroy() {
    if (Instance.get() != this) return;
    Instance = nullptr;
    ChromeServices::Current().blockCardHunterTouches = nullptr;
}

}  // namespace game
