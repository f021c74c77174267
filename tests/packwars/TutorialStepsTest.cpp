/*
 * Checks which tutorial step is shown, if any, for a given state of the user's turn.
 * BattleTutorialStep is called with plain values, so the table needs no battle.
 */
#include "src/packwars/TutorialSteps.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace game {
namespace {

TEST(TutorialStepsTest, TheStepFollowsTheUsersTurn) {
    using H = ECardHandState;
    using S = TutorialState;
    struct Case {
        bool myTurn, confirmed;
        H hand;
        bool placed;
        int parameters;
        std::optional<S> step;
    };
    // With the first hand the step moves from card to parameters to confirming, and one parameter
    // of two is not enough. With the second hand both parameters are already set, so only an
    // unplaced card brings a step.
    const std::vector<Case> cases = {
        {false, false, H::FirstHandCard, false, 0, std::nullopt},
        {true, false, H::FirstHandCard, false, 0, S::CardSelect},
        {true, false, H::FirstHandCard, true, 0, S::ParamterSelect},
        {true, false, H::FirstHandCard, true, 1, S::ParamterSelect},
        {true, false, H::FirstHandCard, true, 2, S::CardConfirm},
        {true, true, H::FirstHandCard, true, 2, std::nullopt},
        {true, false, H::SecondHandCard, false, 2, S::SecoundCardConfirm},
        {true, false, H::SecondHandCard, true, 2, std::nullopt},
        {false, false, H::SecondHandCard, false, 2, std::nullopt},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(BattleTutorialStep(c.myTurn, c.confirmed, c.hand, c.placed, c.parameters), c.step) << "case " << i;
    }
}

}  // namespace
}  // namespace game
