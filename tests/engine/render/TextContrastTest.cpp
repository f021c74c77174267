/*
 * Checks the contrast arithmetic on fixed colour pairs, then the renderer's own measurement of
 * drawn text. The second test builds four boxes, each with one label, steps and draws the world,
 * and looks up the results by object path. Each label stands for a different outcome: clear, too
 * faint, rescued by its outline, and large enough for the lower threshold.
 */
#include "RenderFixture.h"

#include "engine/render/FontLocator.h"
#include "engine/render/TextContrast.h"
#include "engine/ui/Text.h"

namespace rendertest {
namespace {

using engine::Color;

TEST(TextContrastRule, RatiosAndThresholdsFollowWcag) {
    struct Case {
        Color a, b;
        float ratio;
    };
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: white on black gives
    // 1.05 / 0.05 = 21. The first two rows swap the colours to show that order does not matter.
    // Blue has luminance 0.0722, so against white it gives 1.05 / 0.1222 = 8.59.
    const Case cases[] = {
        {Color::White(), Color::Black(), 21.0f},
        {Color::Black(), Color::White(), 21.0f},
        {Color{0.5f, 0.5f, 0.5f, 1}, Color{0.5f, 0.5f, 0.5f, 1}, 1.0f},
        {Color::FromBytes(0x77, 0x77, 0x77), Color::White(), 4.48f},
        {Color::FromBytes(0, 0, 255), Color::White(), 8.59f},
    };
    for (const Case& c : cases) EXPECT_NEAR(engine::ContrastRatio(c.a, c.b), c.ratio, 0.02f);
    // The lower threshold starts at exactly 24 pixels.
    EXPECT_FLOAT_EQ(engine::RequiredContrast(23), 4.5f);
    EXPECT_FLOAT_EQ(engine::RequiredContrast(24), 3.0f);
}

TEST_F(RenderTest, TheRendererMeasuresEachTextAgainstWhatLiesBeneathIt) {
    if (!engine::FindDefaultFont()) GTEST_SKIP() << "DejaVu Sans is not installed";
    const auto label = [&](engine::GameObject& parent, std::string name, Color color, int size) -> engine::Text& {
        auto& text = builder.Text(parent, std::move(name), "Read me", engine::Stretch());
        text.SetColor(color);
        text.SetFontSize(size);
        return text;
    };
    auto& dark = Box(canvas, "Dark", {0, 0, 100, 50}, Color::FromBytes(20, 30, 60)).gameObject();
    label(dark, "Clear", Color::White(), 20);
    auto& grey = Box(canvas, "Grey", {100, 0, 100, 50}, Color{0.5f, 0.5f, 0.5f, 1}).gameObject();
    label(grey, "Faint", Color{0.6f, 0.6f, 0.6f, 1}, 20);
    auto& yellow = Box(canvas, "Yellow", {0, 50, 100, 50}, Color{1, 1, 0, 1}).gameObject();
    // The fill is nearly the colour of the box, so the label can pass only if the black outline
    // counts.
    label(yellow, "Outlined", Color{1, 1, 0.2f, 1}, 20).SetOutline(2, Color::Black());
    auto& mid = Box(canvas, "Mid", {100, 50, 100, 50}, Color::FromBytes(0x76, 0x76, 0x76)).gameObject();
    label(mid, "Large", Color::White(), 30);  // 4.5:1 is not met, 3:1 is
    world.Step(1.0f / 60);
    Draw();
    const auto results = renderer->MeasureTextContrast(world);
    ASSERT_EQ(results.size(), 4u);
    // Keyed by path, so the checks don't depend on the order in which the renderer reports texts.
    std::map<std::string, engine::TextContrast> byPath;
    for (const auto& r : results) byPath[r.path] = r;
    EXPECT_TRUE(byPath["Canvas/Dark/Clear"].passes()) << byPath["Canvas/Dark/Clear"].ratio;
    EXPECT_GT(byPath["Canvas/Dark/Clear"].ratio, 15);
    EXPECT_FALSE(byPath["Canvas/Grey/Faint"].passes()) << byPath["Canvas/Grey/Faint"].ratio;
    EXPECT_LT(byPath["Canvas/Grey/Faint"].ratio, 1.6f);
    EXPECT_TRUE(byPath["Canvas/Yellow/Outlined"].passes()) << byPath["Canvas/Yellow/Outlined"].ratio;
    EXPECT_NEAR(byPath["Canvas/Mid/Large"].ratio, 4.5f, 0.3f);
    EXPECT_FLOAT_EQ(byPath["Canvas/Mid/Large"].required, 3.0f);
    EXPECT_TRUE(byPath["Canvas/Mid/Large"].passes());
    EXPECT_EQ(byPath["Canvas/Dark/Clear"].text, "Read me");
    EXPECT_EQ(byPath["Canvas/Dark/Clear"].pixelSize, 20);
}

}  // namespace
}  // namespace rendertest
