/*
 * Checks the two pure functions that decide where a dragged carousel comes to rest. One takes the
 * content's x and returns a page with a travel direction; the other takes a normalised position
 * and returns the x to settle on. Both are called statically with plain numbers, so no scene or
 * screen object is needed.
 */
#include "src/minigames/mysterybox/JackpotRewardsScrollHandler.h"
#include "src/minigames/mysterybox/MysteryRewardScroll.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::testing {
namespace {

// Tiles 300 wide, 24 apart: a page is 324; the content's x is -520 at the first page.
TEST(MysteryRewardScroll, ADragLeavesThePageAndDirectionTheListRules) {
    struct Case {
        const char* what;
        float pagesMoved;
        int total;
        bool rightToLeft;
        int swipe;
        int page;
        bool nowRightToLeft;
    };
    // An end outranks the swipe: past the last page a left swipe still leaves the direction false.
    // Between the ends the swipe decides, -1 giving true and 1 false. Three pages in means x =
    // -520 - 972 = -1492.
    const std::vector<Case> cases = {
        {"at the start", 0, 5, false, 0, 0, true},
        {"two pages in counts as the start", 2, 5, false, 0, 0, true},
        {"three pages in", 3, 5, false, 0, 4, false},
        {"three pages in, swiped left", 3, 10, false, -1, 4, true},
        {"three pages in, swiped right", 3, 10, true, 1, 4, false},
        {"past the last page", 5, 5, true, 0, 4, false},
        {"past the last page, swiped left", 5, 5, true, -1, 4, false},
        {"at the start, swiped right", 0, 5, true, 1, 0, true},
        {"no rewards", 4, 0, false, 0, 0, true},
    };
    for (const Case& c : cases) {
        const auto landing = MysteryRewardScroll::PageAfterDrag(-520 - 324 * c.pagesMoved, 324, c.total, c.rightToLeft, c.swipe);
        EXPECT_EQ(landing.page, c.page) << c.what;
        EXPECT_EQ(landing.isRightToLeft, c.nowRightToLeft) << c.what;
    }
}

// Cells 360 wide, 24 apart, four columns: the content is 1512 wide.
TEST(JackpotRewardsScrollHandler, ADragSettlesOnAColumnOrOnAnEnd) {
    struct Case {
        float p;
        bool leftToRight;
        float x;
    };
    // The width is 4 * 360 + 3 * 24 = 1512. Direction matters at the same p: 1 settles at -1332 or
    // -1296.
    const std::vector<Case> cases = {
        {0.5f, true, -552}, {0.3f, false, -552}, {0.1f, false, -180}, {1, true, -1332},  {1.2f, true, -1332},
        {0, false, -180},   {-0.1f, false, -180}, {1, false, -1296},   {0, true, 192},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(JackpotRewardsScrollHandler::SettleX(c.p, 4, 360, 24, 1512, c.leftToRight), c.x) << c.p << " " << c.leftToRight;
}

}  // namespace
}  // namespace game::testing
