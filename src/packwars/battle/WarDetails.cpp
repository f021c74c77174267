/*
 * Appends finished rounds to a battle's log and moves the tallies along with it. Clearing resets
 * the log and the tallies together, so readers can use the counts without walking the list.
 */
#include "src/packwars/battle/WarDetails.h"

namespace game {

void WarDetails::RoundStatus(const Card& playerCard, const Card& opponentCard, ECardParameter parameter_1,
                             ECardParameter parameter_2, int player_value1, int player_value2, int opponent_value1,
                             int opponent_value2, EBattleStatus status) {
    rounds.push_back({playerCard, opponentCard, parameter_1, parameter_2, player_value1, player_value2, opponent_value1,
                      opponent_value2, status});
    ++currentRound;
    // From a cleared log, a win, a loss and another win leave currentRound 3, winRounds 2,
    // lostRounds 1 and drawRounds 0.
    switch (status) {
        case EBattleStatus::Won: ++winRounds; break;
        case EBattleStatus::Loss: ++lostRounds; break;
        case EBattleStatus::Draw: ++drawRounds; break;
    }
}

void WarDetails::ClearGameStatus() {
    rounds.clear();
    currentRound = 0;
    winRounds = 0;
    lostRounds = 0;
    drawRounds = 0;
}

}  // namespace game
