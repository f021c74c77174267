#include "src/home/SpinwheelPackAndCardsRewards.h"

namespace game {

void SpinwheelPackAndCardsRewards::OnEnableClaimButton() {
    if (revealTrigger == SELECTED_TRIGGER || !claimButton) return;
    claimButton->SetActive(true);
}

}  // namespace game
