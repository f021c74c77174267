/*
 * Scores a round from the local user's side and builds the texts that show its values, total and
 * outcome. Each side's score is the sum of its card's values for the round's two parameters, and a
 * missing card counts as 0.
 */
#include "src/packwars/battle/RoundScore.h"

#include "src/base/TextCase.h"

namespace game {

RoundScore RoundScore::Of(const Card* playerCard, const Card* opponentCard, ECardParameter first,
                          ECardParameter second) {
    RoundScore score;
    score.playerValue1 = ParameterValue(playerCard, first);
    score.playerValue2 = ParameterValue(playerCard, second);
    score.opponentValue1 = ParameterValue(opponentCard, first);
    score.opponentValue2 = ParameterValue(opponentCard, second);
    // With 80 and 75 against 90 and 60, 155 beats 150 and the round is Won, though the opponent
    // leads on the first parameter.
    const long own = static_cast<long>(score.playerValue1) + score.playerValue2;
    const long other = static_cast<long>(score.opponentValue1) + score.opponentValue2;
    if (own == other) {
        score.status = EBattleStatus::Draw;
        score.winnerId = "DRAW";
    } else if (own > other) {
        score.status = EBattleStatus::Won;
        // A null card sums to 0 and can still win against a negative sum, hence the guard.
        score.winnerId = playerCard ? playerCard->user_id : std::string();
    } else {
        score.status = EBattleStatus::Loss;
        score.winnerId = opponentCard ? opponentCard->user_id : std::string();
    }
    return score;
}

std::string TotalText(const Card* card, ECardParameter first, ECardParameter second) {
    // Only the parameters are tested: a null card with both chosen still reads "TOTAL : 0".
    if (first == ECardParameter::none || second == ECardParameter::none) return "";
    const long sum = static_cast<long>(ParameterValue(card, first)) + ParameterValue(card, second);
    return "TOTAL : " + std::to_string(sum);
}

std::string ValueText(int value) { return value > 0 ? std::to_string(value) : std::string(); }

RoundMessage RoundMessage::For(EBattleStatus status, const std::string& opponentName) {
    switch (status) {
        case EBattleStatus::Won: return {"YOU WON THIS ROUND", Tone::Green};
        case EBattleStatus::Loss: return {ToUpper(opponentName) + " WON THIS ROUND", Tone::Red};
        case EBattleStatus::Draw: return {"ITS A DRAW", Tone::Blue};
    }
    // Reached only by a value outside the enum, which reads as a draw.
    return {"ITS A DRAW", Tone::Blue};
}

}  // namespace game
