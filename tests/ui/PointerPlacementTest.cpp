#include "src/ui/PointerPlacement.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// An area of 1080x1920 centred on the origin; a hand 160 high and a caption of 600x200.
TEST(PointerPlacementTest, TheHandStandsOnTheTargetAndTheCaptionKeepsInside) {
    const engine::Rect area{-540, -960, 1080, 1920};
    struct Case {
        const char* name;
        engine::Rect target;
        bool above;
        engine::Vector2 group;
        float handY;
        engine::Vector2 box;
    };
    const Case cases[] = {
        // Room above: the tip on the top edge's middle, the caption on the hand.
        {"middle", {-100, 0, 200, 80}, true, {0, 80}, 160, {0, 160}},
        // 600 + 160 + 200 = 960 exactly fits; one more does not.
        {"just fits above", {-100, 500, 200, 100}, true, {0, 600}, 160, {0, 160}},
        {"too high", {-100, 501, 200, 100}, false, {0, 501}, 0, {0, -360}},
        // At the left edge the caption moves right until its left edge is the area's.
        {"left edge", {-540, 0, 100, 80}, true, {-490, 80}, 160, {250, 160}},
        {"right edge", {440, -300, 100, 80}, true, {490, -220}, 160, {-250, 160}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PointerPlace place = PlacePointer(area, c.target, 160, {600, 200});
        EXPECT_EQ(place.above, c.above);
        EXPECT_FLOAT_EQ(place.group.x, c.group.x);
        EXPECT_FLOAT_EQ(place.group.y, c.group.y);
        EXPECT_FLOAT_EQ(place.handY, c.handY);
        EXPECT_FLOAT_EQ(place.box.x, c.box.x);
        EXPECT_FLOAT_EQ(place.box.y, c.box.y);
    }
}

TEST(PointerPlacementTest, ACaptionWiderThanTheAreaStaysCentredOnTheTarget) {
    const PointerPlace place = PlacePointer({0, 0, 500, 1000}, {0, 0, 100, 100}, 100, {600, 100});
    EXPECT_FLOAT_EQ(place.box.x, 0);
}

}  // namespace
}  // namespace game
