#include "src/contest/builder/CarouselWindows.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Labels 200 wide: the markers stand at 100 and 300 either side of the middle.
TEST(CarouselWindowsTest, ALabelsWindowByItsDistanceFromTheMiddle) {
    struct Case {
        float offset;
        CarouselWindow window;
    };
    const Case cases[] = {
        {0, CarouselWindow::Centre},       {99, CarouselWindow::Centre},     {-99, CarouselWindow::Centre},
        {100, CarouselWindow::Neighbour},  {-100, CarouselWindow::Neighbour}, {250, CarouselWindow::Neighbour},
        {300, CarouselWindow::Neighbour},  {301, CarouselWindow::Outside},    {-600, CarouselWindow::Outside},
    };
    for (const Case& c : cases) EXPECT_EQ(WindowOf(c.offset, 200), c.window) << c.offset;
}

}  // namespace
}  // namespace game
