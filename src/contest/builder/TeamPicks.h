#pragma once

#include "src/model/Card.h"

#include <array>
#include <string>
#include <vector>

namespace game {

// Why a pick was refused, with the alert that says so.
struct PickVerdict {
    bool allowed = false;
    std::string title;
    std::string text;
};

// The seven pick lists of a contest team and the rules a new pick must pass: the multiplier
// budget, the slots of the position and one league player per team.
class TeamPicks {
public:
    // The position codes in carousel order.
    static constexpr std::array<const char*, 7> CODES = {"QB", "WR", "RB", "DEF", "TE", "K", "FLEX"};
    // Cards a position takes: 2 for "WR" and "RB", else 1.
    static int MaxCardsOf(const std::string& code);
    // The pick lists a card offered for code is checked against (a FLEX card is a running
    // back, wide receiver or tight end).
    static std::vector<std::string> CompetingCodes(const std::string& code);

    std::vector<Card>& List(const std::string& code);
    const std::vector<Card>& List(const std::string& code) const;
    // The cards of every competing list of code, in table order.
    std::vector<Card> Pool(const std::string& code) const;

    // The rules in order: budget, full slots, same player. cardCount is the number of cards in
    // the slot tiles of code; a full refusal sets it back to the maximum, an allowed pick adds one.
    PickVerdict CanPick(const Card& card, const std::string& code, int& cardCount, int maxMultiplier,
                        int totalMultiplier) const;

private:
    std::array<std::vector<Card>, 7> _lists;
};

}  // namespace game
