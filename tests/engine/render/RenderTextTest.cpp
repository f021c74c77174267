/*
 * Draws text and judges it by where its pixels land, since exact glyph shapes are not compared. A
 * test places labels in known boxes, draws, then scans the frame for a colour and compares the
 * extent found with the box. Different colours let two labels be measured in one frame. The tests
 * on RenderTextTest are skipped without the default font; the last one uses the plain fixture
 * because it needs the font to be missing.
 */
#include "RenderFixture.h"

#include "engine/render/FontLocator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <functional>

namespace rendertest {
namespace {

using engine::Color;
using engine::Text;
using engine::TextAnchor;

// Where the pixels that pass a test lie, in screen space (y upwards).
struct LitExtent {
    int count = 0;
    // The limits start beyond the screen on the wrong side, so the first pixel found sets all
    // four. They are inclusive, and mean nothing while count is 0.
    int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
    int height() const { return count ? maxY - minY + 1 : 0; }
};

class RenderTextTest : public RenderTest {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test's body from running.
        if (!engine::FindDefaultFont()) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    }

    // Places a label by its lower-left corner in pixels. The default red is what Reddish looks
    // for.
    Text& Label(std::string text, engine::Rect r, Color color = Color{1, 0, 0, 1}, int size = 30) {
        auto& label = builder.Text(canvas, "Label", std::move(text),
                                   engine::Anchored({0, 0}, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height}));
        label.SetColor(color);
        label.SetFontSize(size);
        return label;
    }

    LitExtent Where(const std::function<bool(engine::Rgba32)>& test) const {
        LitExtent e;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                if (!test(At(x, y))) continue;
                ++e.count;
                e.minX = std::min(e.minX, x), e.maxX = std::max(e.maxX, x);
                e.minY = std::min(e.minY, y), e.maxY = std::max(e.maxY, y);
            }
        return e;
    }
    // The limits leave out the faint pixels at glyph edges, so a count takes in only clearly
    // coloured ones.
    static bool Reddish(engine::Rgba32 c) { return c.r > 100 && c.g < 40 && c.b < 40; }
    static bool Greenish(engine::Rgba32 c) { return c.g > 100 && c.r < 40 && c.b < 40; }
    static bool Lit(engine::Rgba32 c) { return c.r > 60 || c.g > 60 || c.b > 60; }
};

TEST_F(RenderTextTest, TextDrawsInItsColourInsideItsBox) {
    Label("HELLO", {20, 20, 160, 60});
    Draw();
    const LitExtent red = Where(Reddish);
    EXPECT_GT(red.count, 100);
    EXPECT_GE(red.minX, 20);
    EXPECT_LE(red.maxX, 180);
    // Unlike Reddish, this looks at the whole frame for stray green or blue, the soft glyph edges
    // included.
    EXPECT_EQ(Where([](engine::Rgba32 c) { return c.g > 40 || c.b > 40; }).count, 0);  // nothing but red on black
}

TEST_F(RenderTextTest, RichTextTagsSetColourAndSize) {
    // Only the first two letters carry a tag; the rest fall back to the label's own red.
    Label("<color=#00ff00>GG</color>RR", {0, 50, 200, 50});
    Label("<b><size=40>A</size></b>", {0, 0, 100, 50}, Color::White(), 20);
    Label("A", {100, 0, 100, 50}, Color::White(), 20);
    Draw();
    const LitExtent green = Where(Greenish), red = Where(Reddish);
    ASSERT_GT(green.count, 50);
    ASSERT_GT(red.count, 50);
    EXPECT_LT(green.maxX, red.minX);  // the tagged text comes first
    EXPECT_GE(green.minY, 50);

    // The sized letter is about twice as tall as the plain one.
    LitExtent big, small;
    // Only the lower 50 rows are read, as the coloured label sits above them. The column x 100
    // parts the box with the sized letter from the box with the plain one.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < W; ++x) {
            if (!Lit(At(x, y))) continue;
            LitExtent& e = x < 100 ? big : small;
            ++e.count;
            e.minY = std::min(e.minY, y), e.maxY = std::max(e.maxY, y);
        }
    ASSERT_GT(small.count, 0);
    ASSERT_GT(big.count, 0);
    // Half as tall again is enough to pass, which leaves room for rounding in the glyph heights.
    EXPECT_GT(big.height(), small.height() * 3 / 2);
}

TEST_F(RenderTextTest, AlignmentPlacesTheTextInItsBox) {
    struct Case {
        TextAnchor alignment;
        bool left, bottom;
    };
    for (const Case c : {Case{TextAnchor::UpperLeft, true, false}, Case{TextAnchor::LowerRight, false, true},
                         Case{TextAnchor::LowerLeft, true, true}}) {
        Text& label = Label("Hi", {0, 0, W, H});
        label.SetAlignment(c.alignment);
        Draw();
        const LitExtent e = Where(Reddish);
        ASSERT_GT(e.count, 0);
        // For a left or bottom case the whole text must lie in that half. For the others it is
        // only required to reach into the opposite half.
        EXPECT_EQ(e.maxX < W / 2, c.left) << static_cast<int>(c.alignment);
        EXPECT_EQ(e.maxY < H / 2, c.bottom) << static_cast<int>(c.alignment);
        world.DestroyNow(label.gameObject());
    }
}

TEST_F(RenderTextTest, WrappingAndTruncationKeepTheTextInItsBox) {
    // Three words that do not fit side by side in 70 pixels.
    Text& wrapped = Label("AAA BBB CCC", {0, 0, 70, 100}, Color{1, 0, 0, 1}, 20);
    wrapped.SetAlignment(TextAnchor::UpperLeft);
    // Four lines at size 20 need far more than the box's height of 30, so something has to be cut
    // off.
    Text& cut = Label("ONE\nTWO\nTHREE\nFOUR", {100, 40, 100, 30}, Color{0, 1, 0, 1}, 20);
    cut.SetVerticalOverflow(Text::VerticalOverflow::Truncate);
    Draw();
    const LitExtent red = Where(Reddish);
    EXPECT_LE(red.maxX, 70);
    EXPECT_GT(red.height(), 40);  // at least two lines of 20 pixels
    const LitExtent green = Where(Greenish);
    ASSERT_GT(green.count, 0);
    EXPECT_GE(green.minY, 40);
    EXPECT_LE(green.maxY, 70);

    cut.SetVerticalOverflow(Text::VerticalOverflow::Overflow);
    Draw();
    const LitExtent spilled = Where(Greenish);
    // Either side will do, since the label sets no alignment that would fix the direction of the
    // spill.
    EXPECT_TRUE(spilled.minY < 40 || spilled.maxY > 70);
}

TEST_F(RenderTextTest, CanvasGroupFadesText) {
    auto& group = builder.Panel(canvas, "Group", engine::Stretch());
    group.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    auto& label = builder.Text(group, "Faded", "MMMM", engine::Stretch());
    label.SetColor(Color{1, 0, 0, 1});
    label.SetFontSize(60);
    Draw();
    // Glyph edges are dimmer than the fade alone would make them, so the brightest pixel is taken
    // as one fully covered: 255 at half alpha is 128. The large size gives strokes wide enough to
    // have such pixels.
    int brightest = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) brightest = std::max<int>(brightest, At(x, y).r);
    EXPECT_NEAR(brightest, 128, 3);
}

TEST_F(RenderTest, WithoutTheFontTextsAreLeftOutAndTheRestDraws) {
    builder.Text(canvas, "Label", "HELLO", engine::Stretch()).SetColor(Color{1, 0, 0, 1});
    Box(canvas, "Panel", {0, 0, 20, 20}, Color{0, 0, 1, 1});
    engine::RenderOptions options;
    // A path with no font behind it makes the load fail; the error must name the path, and the
    // panel must still be drawn.
    options.fontPath = "/nonexistent/DejaVuSans.ttf";
    Draw(options);
    EXPECT_NE(renderer->fontError().find("/nonexistent/DejaVuSans.ttf"), std::string::npos) << renderer->fontError();
    EXPECT_TRUE(Near(At(10, 10), BLUE));
    // The label stretches over the canvas, so any glyph drawn could show up here. The scan starts
    // above the panel, and the assert stops at the first bad pixel instead of reporting thousands.
    for (int y = 20; y < H; ++y)
        for (int x = 0; x < W; ++x) ASSERT_TRUE(Near(At(x, y), BLACK)) << x << "," << y;
}

}  // namespace
}  // namespace rendertest
