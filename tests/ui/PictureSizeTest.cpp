/*
 * Checks, from a table of sizes, when a picture is stretched so far that a larger source has to be
 * fetched.
 */
#include "src/ui/PictureSize.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(PictureSizeTest, ALargerSourceIsNeededOnlyPastATenthOfStretch) {
    struct Case {
        engine::Vector2 picture, drawn;
        bool needed;
    };
    // One axis is enough: 221 / 200 is 1.105, past the limit of 1.1, although the height is
    // unchanged. At 308 / 280 the stretch is exactly 1.1 and must not count.
    for (const Case& c : {
             Case{{200, 280}, {200, 280}, false},
             Case{{200, 280}, {220, 308}, false},   // exactly a tenth
             Case{{200, 280}, {221, 280}, true},
             Case{{200, 280}, {200, 309}, true},
             Case{{200, 280}, {100, 140}, false},   // shrunk
             Case{{200, 280}, {744, 1048}, true},   // the full card's face
             Case{{600, 840}, {600, 840}, false},
             Case{{0, 0}, {10, 10}, true},          // nothing came
         }) {
        EXPECT_EQ(NeedsLargerPicture(c.picture, c.drawn), c.needed)
            << c.picture.x << "x" << c.picture.y << " drawn " << c.drawn.x << "x" << c.drawn.y;
    }
}

}  // namespace
}  // namespace game
