#pragma once

#include "src/base/JsonRecord.h"
#include "src/model/Card.h"
#include "src/packwars/battle/BattleEnums.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// The text of "SendConfirmedCardToOpponent": the played card travels as JSON inside a string.
struct SelectedCardMessage {
    std::string selectedField_1;
    std::string selectedField_2;
    int turnState = 0;
    std::string selectedCard;
};

JSON_RECORD(SelectedCardMessage, selectedField_1, selectedField_2, turnState, selectedCard)

// The player property "UserCards".
struct BattleUserCards {
    std::vector<Card> userCards;
};

JSON_RECORD(BattleUserCards, userCards)

// A card message as the match reads it: a card, two known parameters and a hand state.
struct OpponentPlay {
    Card card;
    ECardParameter first = ECardParameter::none;
    ECardParameter second = ECardParameter::none;
    ECardHandState turnState = ECardHandState::None;
};

std::string WriteSelectedCardMessage(const Card& card, ECardParameter first, ECardParameter second,
                                     ECardHandState turnState);
// Nothing for a text that is not a message, a card that is not a Card, a parameter name that
// is not a member, or a hand state other than 1 or 2: such a message is dropped.
std::optional<OpponentPlay> ReadSelectedCardMessage(const std::string& text);

std::string WriteBattleUserCards(const std::vector<Card>& cards);

}  // namespace game
