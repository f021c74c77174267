/*
 * Draws boxes with rounded corners, strokes, gradients and shadows and checks the pixels that come
 * out. A test sets its shapes up on the shared canvas, draws, and only then reads the frame.
 * Rectangles are x, y, width and height with y upwards, while the picture given to Matches lists
 * its rows from the top down.
 */
#include "RenderFixture.h"

namespace rendertest {
namespace {

using engine::Color;
using engine::Gradient;

const std::map<char, engine::Rgba32> KEY = {{'.', BLACK}, {'#', RED}, {'R', RED}, {'W', WHITE}};

TEST_F(RenderTest, RoundedCornersAreCutSmoothlyAndTheEdgesKept) {
    Box(canvas, "Rounded", {10, 10, 20, 16}, Color{1, 0, 0, 1}).SetCornerRadius(5);
    Draw();
    const std::vector<std::string> top = {
        "..??############??..",
        ".?################?.",
        "?##################?",
        "?##################?",
    };
    // The box is 16 rows high: four curved ones, eight full ones, and the four again in reverse.
    // Its top row is y 25 (10 + 16 - 1), where the match starts. The '?' marks lie where the curve
    // cuts through a pixel.
    std::vector<std::string> picture(top);
    for (int i = 0; i < 8; ++i) picture.push_back("####################");
    picture.insert(picture.end(), top.rbegin(), top.rend());
    EXPECT_TRUE(Matches(10, 25, picture, KEY));
    EXPECT_TRUE(Near(At(9, 17), BLACK));
    EXPECT_TRUE(Near(At(30, 17), BLACK));
}

TEST_F(RenderTest, AStrokeRunsInsideTheEdge) {
    auto& box = Box(canvas, "Stroked", {40, 40, 10, 8}, Color::White());
    box.SetStroke({2, Color{1, 0, 0, 1}});
    Draw();
    // The stroke is taken from the box's own 10 x 8: two red rows, four with six white pixels
    // between the red, two red rows.
    const std::string edge(10, 'R'), side = "RRWWWWWWRR";
    EXPECT_TRUE(Matches(40, 47, {edge, edge, side, side, side, side, edge, edge}, KEY, 3));
    EXPECT_TRUE(Near(At(39, 44), BLACK));
    EXPECT_TRUE(Near(At(50, 44), BLACK));
}

TEST_F(RenderTest, GradientsRunAcrossTheImage) {
    Box(canvas, "Vertical", {0, 0, 20, 100}, Color::White()).SetGradient(Gradient::Vertical(Color{1, 0, 0, 1}, Color{0, 0, 1, 1}));
    Box(canvas, "Horizontal", {30, 0, 100, 20}, Color::White())
        .SetGradient(Gradient::Horizontal(Color{0, 1, 0, 1}, Color{1, 1, 1, 1}));
    // The centre is (170, 50) and the last colour is reached 30 pixels out. The probe at y 35 is
    // 15 away, so half way; the corner at (141, 21) is about 41 away and keeps the last colour.
    Box(canvas, "Radial", {140, 20, 60, 60}, Color::White())
        .SetGradient(Gradient::Radial(Color{1, 1, 1, 1}, Color{0, 0, 1, 1}));
    auto& tinted = Box(canvas, "Tinted", {30, 40, 100, 20}, Color{1, 0, 0, 1});
    tinted.SetGradient(Gradient::Horizontal(Color{0, 0, 0, 1}, Color{1, 1, 1, 1}));
    Draw();
    EXPECT_TRUE(Near(At(10, 99), RED, 6)) << Show(At(10, 99));
    EXPECT_TRUE(Near(At(10, 0), BLUE, 6)) << Show(At(10, 0));
    EXPECT_TRUE(Near(At(10, 50), {128, 0, 127, 255}, 6)) << Show(At(10, 50));
    EXPECT_TRUE(Near(At(30, 10), GREEN, 6)) << Show(At(30, 10));
    EXPECT_TRUE(Near(At(129, 10), WHITE, 6)) << Show(At(129, 10));
    EXPECT_TRUE(Near(At(80, 10), {128, 255, 128, 255}, 6)) << Show(At(80, 10));
    EXPECT_TRUE(Near(At(170, 50), WHITE, 12)) << Show(At(170, 50));
    EXPECT_TRUE(Near(At(170, 21), BLUE, 16)) << Show(At(170, 21));  // by the rim
    EXPECT_TRUE(Near(At(141, 21), BLUE, 8)) << Show(At(141, 21));  // past it, in the corner
    EXPECT_TRUE(Near(At(170, 35), {128, 128, 255, 255}, 12)) << Show(At(170, 35));  // half way
    EXPECT_TRUE(Near(At(128, 50), RED, 6)) << Show(At(128, 50));  // the image's colour tints it
}

TEST_F(RenderTest, ARoundedGradientKeepsItsCornersClear) {
    auto& pill = Box(canvas, "Pill", {20, 20, 100, 30}, Color::White());
    pill.SetCornerRadius(15);
    // Both stops are the same red, so a wrong pixel can only come from the shape, not from the
    // blend.
    pill.SetGradient(Gradient::Vertical(Color{1, 0, 0, 1}, Color{1, 0, 0, 1}));
    Draw();
    EXPECT_TRUE(Near(At(20, 20), BLACK));
    EXPECT_TRUE(Near(At(119, 49), BLACK));
    EXPECT_TRUE(Near(At(70, 35), RED));
    EXPECT_TRUE(Near(At(21, 35), RED, 40)) << Show(At(21, 35));  // the round end's tip
}

TEST_F(RenderTest, AShadowFallsBelowInItsColourAndFadesOut) {
    auto& card = Box(canvas, "Card", {50, 40, 40, 20}, Color::White());
    card.SetShadow({Color{1, 0, 0, 1}, {0, -10}, 4});
    Draw();
    EXPECT_TRUE(Near(At(70, 50), WHITE));  // the card covers its own shadow
    EXPECT_TRUE(Near(At(70, 35), RED, 6)) << Show(At(70, 35));
    // Moved down by 10, the shadow covers y 30 to 49. Its lowest row is in mid-fade, hence the
    // wide range; y 25 is further out than the blur of 4 and must be black.
    const engine::Rgba32 edge = At(70, 30);
    EXPECT_GT(edge.r, 60) << Show(edge);
    EXPECT_LT(edge.r, 200) << Show(edge);
    EXPECT_TRUE(Near(At(70, 25), BLACK)) << Show(At(70, 25));
    EXPECT_TRUE(Near(At(96, 35), BLACK)) << Show(At(96, 35));
}

TEST_F(RenderTest, OddShapesDrawNothingWrongAndNoCrash) {
    struct Case {
        engine::Rect r;
        float radius, stroke, blur;
    };
    // Radii, strokes and blurs larger than the box, a box without width, and negative values.
    const Case cases[] = {
        {{0, 0, 1, 1}, 40, 0, 0},     {{0, 0, 30, 2}, 8, 5, 0},  {{0, 0, 10, 10}, 1e9f, 1e9f, 1e9f},
        {{0, 0, 0, 10}, 5, 1, 3},     {{0, 0, 10, 10}, -5, -1, -3},
    };
    for (const Case& c : cases) {
        auto& image = Box(canvas, "Odd", c.r, Color{1, 0, 0, 1});
        image.SetCornerRadius(c.radius);
        image.SetStroke({c.stroke, Color::White()});
        image.SetShadow({Color{0, 0, 1, 1}, {0, 0}, c.blur});
        Draw();
        world.DestroyNow(image.gameObject());
    }
    Draw();
    EXPECT_TRUE(Near(At(5, 5), BLACK));
}

}  // namespace
}  // namespace rendertest
