/*
 * While the pop-up is enabled, the back key brings up the claim button, under the same checks as a
 * direct call, and does not close the pop-up.
 */
#include "src/home/SpinwheelPackAndCardsRewards.h"

namespace game {

void SpinwheelPackAndCardsRewards::OnEnableClaimButton() {
    if (revealTrigger == SELECTED_TRIGGER || !claimButton) return;
    claimButton->SetActive(true);
}

void SpinwheelPackAndCardsRewards::OnEnable() { _back = BackKey::Register(BackRow::SpinwheelPackRewards, [this] { OnEnableClaimButton(); }); }

void SpinwheelPackAndCardsRewards::OnDisable() { _back.Release(); }

}  // namespace game
