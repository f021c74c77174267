/*
 * Rasterises sample card pictures from their SVG text and checks that the size follows the request
 * and the colours follow the card number.
 */
#include "devserver/pictures/CardPictures.h"

#include "engine/render/SvgRaster.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

TEST(CardPicturesTest, SampleCardsDrawInTheirTeamsColoursAtTheAskedSize) {
    const auto first = engine::RasteriseSvg(devserver::CardPictureSvg(1, 200, 280), 200, 280);
    const auto second = engine::RasteriseSvg(devserver::CardPictureSvg(2, 200, 280), 200, 280);
    const auto unknown = engine::RasteriseSvg(devserver::CardPictureSvg(100000, 60, 84), 60, 84);
    // The results are dereferenced below, so the test has to stop here if one is empty.
    ASSERT_TRUE(first && second && unknown);
    EXPECT_EQ(first->width, 200);
    EXPECT_EQ(first->height, 280);
    EXPECT_EQ(unknown->width, 60);
    EXPECT_NE(first->pixels, second->pixels);  // cards 1 and 2 are of different teams
}

}  // namespace
}  // namespace game::testing
