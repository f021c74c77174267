/*
 * Keeps the picked cards in one list per position code and decides whether another card may join.
 * CanPick only judges and counts; the caller adds the card through List. A code not in CODES
 * shares the last list, so lookups always find one.
 */
#include "src/contest/builder/TeamPicks.h"

#include <algorithm>

namespace game {

namespace {

std::size_t IndexOf(const std::string& code) {
    for (std::size_t i = 0; i < TeamPicks::CODES.size(); ++i)
        if (code == TeamPicks::CODES[i]) return i;
    return TeamPicks::CODES.size() - 1;  // anything else fills FLEX, as its slot key says
}

}  // namespace

int TeamPicks::MaxCardsOf(const std::string& code) { return code == "WR" || code == "RB" ? 2 : 1; }

// FLEX draws on the same cards as RB, TE and WR, so each of those competes with FLEX, and FLEX
// with all three.
std::vector<std::string> TeamPicks::CompetingCodes(const std::string& code) {
    if (code == "WR") return {"FLEX", "WR"};
    if (code == "RB") return {"FLEX", "RB"};
    if (code == "TE") return {"FLEX", "TE"};
    if (code == "FLEX") return {"FLEX", "RB", "TE", "WR"};
    return {code};
}

std::vector<Card>& TeamPicks::List(const std::string& code) { return _lists[IndexOf(code)]; }

const std::vector<Card>& TeamPicks::List(const std::string& code) const { return _lists[IndexOf(code)]; }

std::vector<Card> TeamPicks::Pool(const std::string& code) const {
    std::vector<Card> pool;
    for (const std::string& competing : CompetingCodes(code)) {
        const auto& list = List(competing);
        pool.insert(pool.end(), list.begin(), list.end());
    }
    return pool;
}

PickVerdict TeamPicks::CanPick(const Card& card, const std::string& code, int& cardCount, int maxMultiplier,
                               int totalMultiplier) const {
    // Reaching the maximum exactly is allowed: at 95 of 100 a card of 5 passes and a card of 6 is
    // refused.
    if (maxMultiplier < totalMultiplier + card.multiplier) {
        return {false, "WARNING",
                "MAX MULTIPLIER CANNOT EXCEED  <color=#FFDB2BFF>\"" + std::to_string(maxMultiplier) +
                    "\"</color> \n\nTRY USING A LOWER MULTIPLIER CARD TO FILL THIS POSITION"};
    }
    const int maxCards = MaxCardsOf(code);
    if (cardCount >= maxCards) {
        cardCount = maxCards;
        return {false, "INFORMATION",
                std::string(maxCards == 1 ? "CARD" : "CARDS") +
                    " ALREADY IN PLACE FOR THIS POSITION\n\nYOU CAN MOVE TO THE NEXT POSITION"};
    }
    // All positions are searched, so a player picked as WR can't be picked again as FLEX, even
    // with a different card.
    for (const char* listCode : CODES) {
        const auto& list = List(listCode);
        const bool samePlayer = std::any_of(list.begin(), list.end(), [&card](const Card& picked) {
            return picked.player_global_id == card.player_global_id;
        });
        if (samePlayer) {
            return {false, "INFORMATION",
                    std::string("PLAYER IS ALREADY SELECTED IN <color=#FFDB2BFF>") + listCode + "</color> POSITION"};
        }
    }
    // cardCount belongs to the caller and goes up only after the checks above pass; the list
    // itself doesn't hold the card yet.
    cardCount += 1;
    return {static_cast<int>(List(code).size()) < maxCards, "", ""};
}

}  // namespace game
