#include "src/cardhunter/DailyBonusData.h"

#include "src/cardhunter/CardHunterController.h"
#include "src/core/GameServices.h"

#include "engine/core/World.h"

namespace game {

void DailyBonusData::PopUpButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (CardHunterController::Instance) CardHunterController::Instance->canBlockTouches = false;
    engine::Destroy(gameObject());
}

void DailyBonusData::OnEnable() { _back = BackKey::Register(BackRow::FreeCoverPopUp, [this] { PopUpButtonAction(); }); }

void DailyBonusData::OnDisable() { _back.Release(); }

}  // namespace game
