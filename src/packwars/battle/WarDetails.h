/*
 * Holds a battle's history as plain data: each round keeps its own copies of both cards next to
 * the chosen parameters, their values and the outcome.
 */
#pragma once

#include "src/model/Card.h"
#include "src/packwars/battle/BattleEnums.h"

#include <vector>

namespace game {

// One finished round, from the local user's side.
struct TurnDetails {
    Card playerCard;
    Card opponentCard;
    ECardParameter parameter_1 = ECardParameter::none;
    ECardParameter parameter_2 = ECardParameter::none;
    int player_value1 = 0;
    int player_value2 = 0;
    int opponent_value1 = 0;
    int opponent_value2 = 0;
    EBattleStatus gameStatus = EBattleStatus::Draw;
};

// The round log of one battle.
struct WarDetails {
    void RoundStatus(const Card& playerCard, const Card& opponentCard, ECardParameter parameter_1,
                     ECardParameter parameter_2, int player_value1, int player_value2, int opponent_value1,
                     int opponent_value2, EBattleStatus status);
    void ClearGameStatus();

    std::vector<TurnDetails> rounds;
    // Grows by one per RoundStatus call, so it equals rounds.size() as long as both change only
    // through the two methods.
    int currentRound = 0;
    int winRounds = 0;
    int lostRounds = 0;
    int drawRounds = 0;
};

}  // namespace game
