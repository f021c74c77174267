#pragma once

#include "src/model/Card.h"
#include "src/packwars/battle/BattleEnums.h"

#include <string>

namespace game {

// The scoring of one round from the local user's side: both sums on the round's two
// parameters; the larger wins, equal sums draw with the winner id "DRAW".
struct RoundScore {
    static RoundScore Of(const Card* playerCard, const Card* opponentCard, ECardParameter first, ECardParameter second);

    int playerValue1 = 0;
    int playerValue2 = 0;
    int opponentValue1 = 0;
    int opponentValue2 = 0;
    EBattleStatus status = EBattleStatus::Draw;
    std::string winnerId = "DRAW";
};

// "TOTAL : " and the sum, or "" while a parameter is none.
std::string TotalText(const Card* card, ECardParameter first, ECardParameter second);
// A value on the big card: "" for 0 or less.
std::string ValueText(int value);

// The round's message and its colour, from the local user's side.
struct RoundMessage {
    enum class Tone { Green, Red, Blue };
    static RoundMessage For(EBattleStatus status, const std::string& opponentName);

    std::string text;
    Tone tone = Tone::Blue;
};

}  // namespace game
