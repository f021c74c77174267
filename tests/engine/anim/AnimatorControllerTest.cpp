/*
 * Feeds a controller duplicates and transitions that can't work, and checks by count that it
 * leaves them out and keeps the valid rest.
 */
#include "engine/anim/AnimatorController.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorController;

TEST(AnimatorControllerTest, LeavesOutWhatCannotWork) {
    AnimatorController c;
    testing::internal::CaptureStderr();
    // The second "A" and the second "Flag" are dropped, leaving two states and two parameters.
    c.AddState({"A"}).AddState({"A"}).AddState({"B"}).AddTrigger("T").AddBool("Flag").AddFloat("Flag");
    // Refused in turn: an unknown target, an unknown parameter, Greater on a trigger, IfNot on a
    // trigger, and a transition with nothing to start it.
    c.AddTransition({"A", "Nowhere", {{AnimatorConditionMode::If, "T"}}});
    c.AddTransition({"A", "B", {{AnimatorConditionMode::If, "Missing"}}});
    c.AddTransition({"A", "B", {{AnimatorConditionMode::Greater, "T", 1}}});
    c.AddTransition({"A", "B", {{AnimatorConditionMode::IfNot, "T"}}});
    c.AddTransition({"A", "B"});
    // The one valid transition. Its If condition fits Flag as a bool, the type it was first added
    // with.
    c.AddTransition({"A", "B", {{AnimatorConditionMode::If, "Flag"}}, true, 0.5f});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(c.states().size(), 2u);
    EXPECT_EQ(c.parameters().size(), 2u);
    ASSERT_EQ(c.transitions().size(), 1u);
    EXPECT_EQ(c.transitions()[0].exitTime, 0.5f);
    EXPECT_NE(err.find("neither conditions nor an exit time"), std::string::npos) << err;
}

}  // namespace
