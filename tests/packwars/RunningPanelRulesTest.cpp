/*
 * Checks the running panel's pure rules: the row of round markers drawn for each player from the
 * war's log, and the colour of the turn timer. Log builds the history that the marker functions
 * read; the colour depends on the share of time alone.
 */
#include "src/packwars/running/RunningPanelRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::testing {
namespace {

using running_panel::RoundMarker;

// Goes through RoundStatus as a battle does. The cards are empty and the values all equal, so the
// status alone tells the rounds apart.
WarDetails Log(const std::vector<EBattleStatus>& results) {
    WarDetails log;
    for (EBattleStatus status : results) log.RoundStatus(Card{}, Card{}, ECardParameter::speed, ECardParameter::power, 1, 1, 1, 1, status);
    return log;
}

TEST(RunningPanelRules, MarkersFollowEachRoundFromBothSides) {
    constexpr RoundMarker W = RoundMarker::Win, L = RoundMarker::Lose, D = RoundMarker::Default;
    struct Case {
        std::vector<EBattleStatus> rounds;
        std::array<RoundMarker, 5> user, opponent;
    };
    // Rounds not yet played stay Default, so a row has five markers whatever the log's length. A
    // win or loss is mirrored in the other row: Loss, Loss, Won, Draw, Won gives the user L L W W
    // W and the opponent W W L W L.
    const std::vector<Case> cases = {
        {{}, {D, D, D, D, D}, {D, D, D, D, D}},
        // A draw marks both rows as won.
        {{EBattleStatus::Won, EBattleStatus::Draw, EBattleStatus::Loss}, {W, W, L, D, D}, {L, W, W, D, D}},
        {{EBattleStatus::Draw}, {W, D, D, D, D}, {W, D, D, D, D}},
        {{EBattleStatus::Loss, EBattleStatus::Loss, EBattleStatus::Won, EBattleStatus::Draw, EBattleStatus::Won},
         {L, L, W, W, W},
         {W, W, L, W, L}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const WarDetails log = Log(cases[i].rounds);
        EXPECT_EQ(running_panel::UserMarkers(log), cases[i].user) << i;
        EXPECT_EQ(running_panel::OpponentMarkers(log), cases[i].opponent) << i;
    }
}

TEST(RunningPanelRules, TimerRunsFromGreenToRed) {
    struct Case {
        double share;
        float r, g;
    };
    // Red is one minus the share and green the share itself, so 0.4 gives 0.6 and 0.4. Shares
    // outside 0 to 1 are clamped: 1.5 is full green, -1 full red.
    for (const Case& c : std::vector<Case>{{1.0, 0, 1}, {0.0, 1, 0}, {0.4, 0.6f, 0.4f}, {1.5, 0, 1}, {-1, 1, 0}}) {
        const engine::Color colour = running_panel::TimerColour(c.share);
        EXPECT_NEAR(colour.r, c.r, 1e-5) << c.share;
        EXPECT_NEAR(colour.g, c.g, 1e-5) << c.share;
        EXPECT_EQ(colour.b, 0) << c.share;
        EXPECT_EQ(colour.a, 1) << c.share;
    }
}

}  // namespace
}  // namespace game::testing
