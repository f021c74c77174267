#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

struct Card;

// The five card values a round can be fought on; none is no choice yet.
enum class ECardParameter { speed = 0, skill = 1, power = 2, hands = 3, strength = 4, none = 5 };

// A round's result, from the side of the app that states it.
enum class EBattleStatus { Won = 0, Loss = 1, Draw = 2 };

// Whether a card opens a round (with the two parameters) or answers it.
enum class ECardHandState { None = 0, FirstHandCard = 1, SecondHandCard = 2 };

// The member name ("speed" ... "none").
std::string_view ParameterName(ECardParameter parameter);
// The member name lower-cased, as the endpoint bodies carry it.
std::string ParameterBodyName(ECardParameter parameter);
// Read back by exact, case-sensitive member name; anything else is no parameter at all.
std::optional<ECardParameter> ParseParameter(std::string_view name);
// The card's value for the parameter; 0 for none or no card.
int ParameterValue(const Card* card, ECardParameter parameter);

// Won and Loss swap, Draw stays: a result told from the other side.
EBattleStatus OtherSide(EBattleStatus status);

}  // namespace game
