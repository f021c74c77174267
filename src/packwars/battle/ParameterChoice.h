#pragma once

#include "src/packwars/battle/BattleEnums.h"

#include <vector>

namespace game {

// The user's choice of a round's two parameters from the five cells: at most two, a third
// drops the oldest. Each cell stands for one parameter, so cells are named by it.
class ParameterChoice {
public:
    // A cell was toggled; returns the cells to draw unselected.
    std::vector<ECardParameter> Update(ECardParameter parameter, bool selected);
    // Both none, nothing chosen.
    void Reset();
    // The opponent's parameters, for a round the opponent opened.
    void Take(ECardParameter first, ECardParameter second);

    ECardParameter First() const { return _first; }
    ECardParameter Second() const { return _second; }
    int Count() const { return _count; }
    bool IsComplete() const { return _count == 2; }

private:
    ECardParameter _first = ECardParameter::none;
    ECardParameter _second = ECardParameter::none;
    int _count = 0;
};

}  // namespace game
