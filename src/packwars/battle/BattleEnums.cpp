/*
 * Translates round parameters to and from their text names, reads a card's value for one, and
 * mirrors a round result. Names are found by position, so the name table and the enum's numbering
 * must change together.
 */
#include "src/packwars/battle/BattleEnums.h"

#include "src/model/Card.h"

#include <array>

namespace game {

namespace {

constexpr std::array<std::string_view, 6> PARAMETER_NAMES = {"speed", "skill", "power", "hands", "strength", "none"};

}  // namespace

std::string_view ParameterName(ECardParameter parameter) {
    // A negative value turns into a huge index here, so the one bound check below covers both
    // ends.
    const auto index = static_cast<std::size_t>(parameter);
    return index < PARAMETER_NAMES.size() ? PARAMETER_NAMES[index] : "none";
}

std::string ParameterBodyName(ECardParameter parameter) {
    // The member names are lower case already.
    return std::string(ParameterName(parameter));
}

std::optional<ECardParameter> ParseParameter(std::string_view name) {
    for (std::size_t i = 0; i < PARAMETER_NAMES.size(); ++i) {
        // The text "none" matches too and gives ECardParameter::none, which is not the same as the
        // empty result for an unknown name.
        if (PARAMETER_NAMES[i] == name) return static_cast<ECardParameter>(i);
    }
    return std::nullopt;
}

int ParameterValue(const Card* card, ECardParameter parameter) {
    if (!card) return 0;
    switch (parameter) {
        case ECardParameter::speed: return card->speed;
        case ECardParameter::skill: return card->skill;
        case ECardParameter::power: return card->power;
        case ECardParameter::hands: return card->hands;
        case ECardParameter::strength: return card->strength;
        case ECardParameter::none: return 0;
    }
    return 0;
}

EBattleStatus OtherSide(EBattleStatus status) {
    switch (status) {
        case EBattleStatus::Won: return EBattleStatus::Loss;
        case EBattleStatus::Loss: return EBattleStatus::Won;
        case EBattleStatus::Draw: return EBattleStatus::Draw;
    }
    return EBattleStatus::Draw;
}

}  // namespace game
