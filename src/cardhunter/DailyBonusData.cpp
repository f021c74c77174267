/*
 * Shows the free covers just granted and closes on a tap or the back key, both of which run
 * PopUpButtonAction. The back key is held only while the pop-up is enabled.
 */
#include "src/cardhunter/DailyBonusData.h"

#include "src/cardhunter/CardHunterController.h"
#include "src/cardhunter/covers/CoverRules.h"
#include "src/core/GameServices.h"

#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"

namespace game {

void DailyBonusData::PopUpButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (CardHunterController::Instance) CardHunterController::Instance->canBlockTouches = false;
    engine::Destroy(gameObject());
}

void DailyBonusData::SetCoversInfo(int sleeves, int hardCovers) {
    // With both counts at zero or below, the text stays as it was and no sound is scheduled; one
    // positive count is enough to go on.
    if (sleeves <= 0 && hardCovers <= 0) return;
    if (infoText) infoText->SetText(CoverRules::ClaimText(sleeves, hardCovers));
    engine::Invoke(*this, "TapSound", 0.5f, [] { GameServices::Current().PlaySound(ESoundEffect::generic_tap); });
}

void DailyBonusData::OnEnable() { _back = BackKey::Register(BackRow::FreeCoverPopUp, [this] { PopUpButtonAction(); }); }

void DailyBonusData::OnDisable() { _back.Release(); }

}  // namespace game
