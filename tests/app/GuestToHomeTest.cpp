#include "app/AppScriptFixture.h"

#include <string>
#include <vector>

namespace {

using namespace app_testing;
using GuestToHomeTest = AppScriptTest;

// A new user starts as a guest, picks a team and reaches the home scene, as a person would by
// tapping, with waits that let each panel finish its entrance first.
TEST_F(GuestToHomeTest, ANewGuestPicksATeamAndReachesHome) {
    EXPECT_EQ(Run("wait 8\ntap \"NEW USER\"\nwait 4\ntap \"NEW ENGLAND MINUTEMEN\"\nwait 2\n"
                  "tap CONFIRM\nwaitfor MainCanvas/HomePanel 15\n"),
              0)
        << ReadAll(dir / "out");
    ExpectGuestAtHome();
}

// The same road with no wait at all: each tap waits, as a person does, until the transition's
// overlay has gone and its button takes the tap.
TEST_F(GuestToHomeTest, TapsRightAfterEachScreenShowsReachTheirButtons) {
    EXPECT_EQ(Run("waitfor \"NEW USER\"\ntap \"NEW USER\"\nwaitfor \"NEW ENGLAND MINUTEMEN\"\n"
                  "tap \"NEW ENGLAND MINUTEMEN\"\ntap CONFIRM\nwaitfor MainCanvas/HomePanel 15\n"),
              0)
        << ReadAll(dir / "out");
    ExpectGuestAtHome();
}

}  // namespace
