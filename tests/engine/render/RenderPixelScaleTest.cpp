#include "RenderFixture.h"

#include "engine/render/FontLocator.h"
#include "engine/render/SoftwareWindowFrame.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace rendertest {
namespace {

using engine::Color;

// Where the pixels that pass a test lie in a frame, rows from the top.
struct Extent {
    int count = 0;
    int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
};

Extent Where(const engine::OffscreenRenderer& frame, const std::function<bool(engine::Rgba32)>& test) {
    Extent e;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            if (!test(frame.PixelAt(x, y))) continue;
            ++e.count;
            e.minX = std::min(e.minX, x), e.maxX = std::max(e.maxX, x);
            e.minY = std::min(e.minY, y), e.maxY = std::max(e.maxY, y);
        }
    return e;
}

bool Reddish(engine::Rgba32 c) { return c.r > 128 && c.g < 60 && c.b < 60; }

// The canvas of 200 x 100 units drawn into a frame of half its size, as a window half the
// canvas's size draws it.
class RenderPixelScaleTest : public RenderTest {
protected:
    engine::OffscreenRenderer& DrawHalf(float scale = 0.5f) {
        world.Step(1.0f / 60);
        engine::RenderOptions half;
        half.pixelScale = scale;
        auto created = engine::OffscreenRenderer::Create(static_cast<int>(W * scale), static_cast<int>(H * scale), half);
        EXPECT_TRUE(created.renderer) << created.error;
        renderer = std::move(created.renderer);
        renderer->Render(world);
        return *renderer;
    }
};

TEST_F(RenderPixelScaleTest, ShapesLandAtTheirPlaceTimesTheScale) {
    // 20..80 across and 20..60 up in canvas units: columns 10..39, rows 20..39 from the top at half scale.
    Box(canvas, "Red", {20, 20, 60, 40}, Color{1, 0, 0, 1});
    Box(canvas, "Edge", {190, 90, 10, 10}, Color{0, 0, 1, 1});
    const engine::OffscreenRenderer& frame = DrawHalf();
    ASSERT_EQ(frame.width(), 100);
    ASSERT_EQ(frame.height(), 50);
    const Extent red = Where(frame, Reddish);
    EXPECT_EQ(red.count, 30 * 20);
    EXPECT_EQ(red.minX, 10);
    EXPECT_EQ(red.maxX, 39);
    EXPECT_EQ(red.minY, 20);
    EXPECT_EQ(red.maxY, 39);
    EXPECT_TRUE(Near(frame.PixelAt(97, 2), BLUE));  // the top-right corner's box
    EXPECT_TRUE(Near(frame.PixelAt(50, 45), BLACK));
}

TEST_F(RenderPixelScaleTest, TextIsLaidOutAtTheFramesSize) {
    if (!engine::FindDefaultFont()) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    auto& label = builder.Text(canvas, "Label", "HELLO", engine::Anchored({0, 0}, {0, 0}, {0, 0}, {20, 20}, {160, 60}));
    label.SetColor(Color{1, 0, 0, 1});
    label.SetFontSize(30);
    const Extent full = Where(Draw(), Reddish);
    const Extent half = Where(DrawHalf(), Reddish);
    ASSERT_GT(full.count, 100);
    ASSERT_GT(half.count, 20);
    // Half the size, in the same place: within a pixel or two of the full frame's extent halved.
    EXPECT_NEAR(half.minX, full.minX / 2, 2);
    EXPECT_NEAR(half.maxX, full.maxX / 2, 2);
    EXPECT_NEAR(half.minY, full.minY / 2, 2);
    EXPECT_NEAR(half.maxY, full.maxY / 2, 2);
}

// A see-through rounded face with a gradient, at a scale that puts its slice cuts between
// pixels: its inside is one colour, without the seam of two cells overlapping or apart.
TEST_F(RenderPixelScaleTest, ASlicedFaceHasNoSeamsBetweenPixels) {
    auto& face = Box(canvas, "Face", {13, 11, 151, 67}, Color{1, 1, 1, 1});
    face.SetCornerRadius(17);
    face.SetGradient(engine::Gradient::Vertical(Color{0.2f, 0.4f, 0.9f, 0.6f}, Color{0.2f, 0.4f, 0.9f, 0.6f}));
    const engine::OffscreenRenderer& frame = DrawHalf(0.5065f);
    // Rows and columns clear of the rounded corners and the smoothed edges.
    const engine::Rgba32 middle = frame.PixelAt(45, 30);
    std::string wrong;
    for (int y = 21; y <= 36; ++y)
        for (int x = 16; x <= 74; ++x)
            if (!Near(frame.PixelAt(x, y), middle, 2) && wrong.size() < 120)
                wrong += " (" + std::to_string(x) + "," + std::to_string(y) + ") " + Show(frame.PixelAt(x, y));
    EXPECT_TRUE(wrong.empty()) << "not " << Show(middle) << ":" << wrong;
}

TEST(OffscreenRendererScale, AScaleThatIsNoPositiveNumberIsRefused) {
    for (const float scale : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        engine::RenderOptions options;
        options.pixelScale = scale;
        const auto created = engine::OffscreenRenderer::Create(10, 10, options);
        EXPECT_EQ(created.renderer, nullptr) << scale;
        EXPECT_FALSE(created.error.empty()) << scale;
    }
}

// Where the canvas shows in a window's surface: the largest box of its aspect, centred.
TEST(SoftwareWindowFrameFit, KeepsTheCanvasAspectCentred) {
    struct Case {
        engine::Vector2 canvas;
        int width, height;
        SDL_Rect fit;
    };
    const Case cases[] = {
        {{1080, 1920}, 547, 973, {0, 0, 547, 972}},       // the window opened for the canvas
        {{1080, 1920}, 1280, 1024, {352, 0, 576, 1024}},  // a wide window: bars left and right
        {{1080, 1920}, 540, 1200, {0, 120, 540, 960}},    // a tall one: bars above and below
        {{1080, 1920}, 1080, 1920, {0, 0, 1080, 1920}},
        {{1080, 1920}, 0, 0, {0, 0, 1, 1}},               // a minimised window still gets a pixel
    };
    for (const Case& c : cases) {
        const SDL_Rect fit = engine::detail::SoftwareWindowFrame::Fit(c.canvas, c.width, c.height);
        EXPECT_EQ(fit.x, c.fit.x) << c.width << "x" << c.height;
        EXPECT_EQ(fit.y, c.fit.y) << c.width << "x" << c.height;
        EXPECT_EQ(fit.w, c.fit.w) << c.width << "x" << c.height;
        EXPECT_EQ(fit.h, c.fit.h) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace rendertest
