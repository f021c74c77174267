/*
 * Maps the state of the user's turn to the walk-through step to show, testing conditions in the
 * order the user meets them.
 */
#include "src/packwars/TutorialSteps.h"

namespace game {

std::optional<TutorialState> BattleTutorialStep(bool myTurn, bool confirmed, ECardHandState hand, bool cardPlaced,
                                                int parameters) {
    if (!myTurn || confirmed) return std::nullopt;
    // An answering card has no parameter or confirm-after-choice checks; placing it ends the
    // steps.
    if (hand == ECardHandState::SecondHandCard) {
        if (cardPlaced) return std::nullopt;
        return TutorialState::SecoundCardConfirm;
    }
    if (!cardPlaced) return TutorialState::CardSelect;
    if (parameters < 2) return TutorialState::ParamterSelect;
    return TutorialState::CardConfirm;
}

}  // namespace game
