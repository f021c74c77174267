#pragma once

#include <string>

namespace game {

// What a group tile shows of its completion: the percent, the fraction and the bar's fill.
class GroupProgress {
public:
    GroupProgress(int owned, int count) : _owned(owned), _count(count) {}

    // owned / count, 0 for a group without cards.
    float Fill() const;
    // The percent rounded half to even; 1 while some card is owned but the rounding gives 0.
    int ShownPercent() const;
    // "38%"; "0%" for a group without cards; "100%" only when every card is owned, else at most 99.
    std::string PercentText() const;
    // "3/8" with the owned count capped at the count; "0/0" for a group without cards.
    std::string FractionText() const;
    // Every card owned; a group without cards is never complete.
    bool IsComplete() const { return _count > 0 && _owned >= _count; }

private:
    int _owned = 0;
    int _count = 0;
};

}  // namespace game
