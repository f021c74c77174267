#pragma once

#include <string>
#include <vector>

namespace game {

struct Card;
struct Position;

// The contest's position names and codes, and a team slot seen as a card.
struct CardPositions {
    // The team body's key of a filter row ("QB" is "quarter_back"; anything else "flex").
    static std::string GetPositionString(const std::string& shortForm);
    // The player-position codes of a filter row, appended.
    static void AddSelectedPosition(const std::string& row, std::vector<std::string>& codes);
    static void ConvertPositionToCard(Card& card, const Position& slot);
};

}  // namespace game
