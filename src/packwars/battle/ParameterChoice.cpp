/*
 * Keeps the two chosen parameters in order of choice, with a count that decides how each toggle
 * shifts them. Choosing speed, skill, then power returns speed to be unselected and leaves skill
 * first, power second.
 */
#include "src/packwars/battle/ParameterChoice.h"

namespace game {

std::vector<ECardParameter> ParameterChoice::Update(ECardParameter parameter, bool selected) {
    std::vector<ECardParameter> unselect;
    if (parameter == ECardParameter::none) return unselect;
    if (selected && _count >= 2) {
        // The oldest choice goes.
        unselect.push_back(_first);
        _first = _second;
        _second = parameter;
        return unselect;
    }
    if (!selected && parameter != _first && parameter != _second) return unselect;  // not chosen
    if (selected && (parameter == _first || parameter == _second)) return unselect;  // chosen already
    // Only a real change gets here, so the count moves by exactly one.
    _count += selected ? 1 : -1;
    if (_count <= 0) {
        _count = 0;
        _first = _second = ECardParameter::none;
    } else if (_count == 2) {
        _second = parameter;
    } else if (selected) {
        _first = parameter;
        _second = ECardParameter::none;
    } else {
        unselect.push_back(parameter);
        // Dropping the older choice moves the newer one up, so a single choice sits in _first.
        if (_first == parameter) _first = _second;
        _second = ECardParameter::none;
    }
    return unselect;
}

void ParameterChoice::Reset() {
    _first = _second = ECardParameter::none;
    _count = 0;
}

// The count is left alone, so IsComplete tells nothing about parameters set here.
void ParameterChoice::Take(ECardParameter first, ECardParameter second) {
    _first = first;
    _second = second;
}

}  // namespace game
