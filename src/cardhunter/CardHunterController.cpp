#include "src/cardhunter/CardHunterController.h"

#include "src/core/registry/FeatureRegistry.h"

namespace game {

void CardHunterController::Awake() {
    Instance = this;
    FeatureRegistry::Current().Offer<CardHunterTouches>(*this, "cardhunter");
}

void CardHunterController::OnDestroy() {
    if (Instance.get() != this) return;
    Instance = nullptr;
    FeatureRegistry::Current().Withdraw<CardHunterTouches>(*this);
}

}  // namespace game
