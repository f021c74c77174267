/*
 * Checks which sound clips a change of the battle board asks for, and when the countdown tick
 * should run. CuesFor compares two BoardSeen snapshots, each with a hand size and a round tone or
 * none, so a cue belongs to a change and not to a state. TickWanted needs no earlier snapshot: it
 * decides from the seconds left and the confirmed flag.
 */
#include "src/packwars/sounds/BattleSoundCues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using Tone = RoundMessage::Tone;
using battlesounds::BoardSeen;

TEST(BattleSoundCuesTest, DealAndRoundResultsCallForTheirClips) {
    struct Case {
        BoardSeen before, now;
        std::vector<std::string> cues;
    };
    // When one change brings both a deal and a result, the spread comes first in the list.
    const Case cases[] = {
        {{0, {}}, {5, {}}, {"player_cards_spread"}},
        {{5, {}}, {4, {}}, {}},                         // a card played: no spread
        {{4, {}}, {4, Tone::Green}, {"battlepack_win"}},
        {{4, {}}, {4, Tone::Red}, {"battlepack_lose"}},
        {{4, {}}, {4, Tone::Blue}, {"battlepack_lose"}},  // a draw sounds as a loss
        {{4, Tone::Green}, {4, Tone::Green}, {}},        // the same banner again: once only
        {{4, Tone::Green}, {3, {}}, {}},
        {{0, {}}, {5, Tone::Red}, {"player_cards_spread", "battlepack_lose"}},
        {{5, {}}, {0, {}}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(battlesounds::CuesFor(c.before, c.now), c.cues) << c.before.handSize << "->" << c.now.handSize;
}

TEST(BattleSoundCuesTest, TickRunsInTheLastTenSecondsUntilConfirmed) {
    struct Case {
        int seconds;
        bool confirmed, wanted;
    };
    // Both edges are covered: 10 ticks and 11 does not, 1 ticks and 0 does not.
    const Case cases[] = {{25, false, false}, {11, false, false}, {10, false, true}, {1, false, true},
                          {0, false, false},  {-1, false, false}, {5, true, false}};
    for (const Case& c : cases) EXPECT_EQ(battlesounds::TickWanted(c.seconds, c.confirmed), c.wanted) << c.seconds << " " << c.confirmed;
}

}  // namespace
}  // namespace game
