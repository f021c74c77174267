#pragma once

#include "src/packwars/PackWarsTutorial.h"
#include "src/packwars/battle/BattleEnums.h"

#include <optional>

namespace game {

// The walk-through's step for the user's turn as it stands: a card to place (opening or
// answering), two parameters to choose, the card to confirm; none off the user's turn, once the
// card is confirmed, or once an answering card is placed.
std::optional<TutorialState> BattleTutorialStep(bool myTurn, bool confirmed, ECardHandState hand, bool cardPlaced,
                                                int parameters);

}  // namespace game
