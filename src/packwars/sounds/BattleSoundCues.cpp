/*
 * Decides which battle sounds are due by comparing two views of the board, and whether the warning
 * tick should run; it plays nothing itself.
 */
#include "src/packwars/sounds/BattleSoundCues.h"

namespace game::battlesounds {

namespace {

constexpr int TICK_SECONDS = 10;

}  // namespace

std::vector<std::string> CuesFor(const BoardSeen& before, const BoardSeen& now) {
    std::vector<std::string> cues;
    // Going from 0 cards to 5 cues the spread; going from 3 to 5 does not.
    if (before.handSize == 0 && now.handSize > 0) cues.emplace_back(CARDS_SPREAD);
    if (!before.banner && now.banner) cues.emplace_back(*now.banner == RoundMessage::Tone::Green ? ROUND_WON : ROUND_LOST);
    return cues;
}

bool TickWanted(int secondsLeft, bool confirmed) { return !confirmed && secondsLeft > 0 && secondsLeft <= TICK_SECONDS; }

}  // namespace game::battlesounds
