#include "RenderFixture.h"

#include "engine/render/FontLocator.h"
#include "engine/ui/Text.h"

namespace rendertest {
namespace {

using engine::Color;
using engine::Text;

// Lit pixels and their columns' span.
struct Ink {
    int count = 0;
    int minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1;
};

class RenderFontTest : public RenderTest {
protected:
    void SetUp() override {
        if (!engine::FindDefaultFont()) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    }
    Text& Label(std::string text, std::string face, int size = 40) {
        auto& label = builder.Text(canvas, "Label", std::move(text), engine::Stretch());
        label.SetColor(Color::White());
        label.SetFontSize(size);
        label.SetFont(std::move(face));
        return label;
    }
    // Draws the one label alone and measures its pixels that pass test.
    template <typename Test>
    Ink Measure(Text& label, Test test) {
        Draw();
        Ink ink;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (test(At(x, y))) {
                    ++ink.count;
                    ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
                    ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
                }
        world.DestroyNow(label.gameObject());
        return ink;
    }
    static bool White(engine::Rgba32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }
    static bool Red(engine::Rgba32 c) { return c.r > 150 && c.g < 60 && c.b < 60; }
};

TEST_F(RenderFontTest, AFaceThatIsNotInstalledFallsBackToTheDefault) {
    const Ink standard = Measure(Label("HELLO", ""), White);
    const Ink missing = Measure(Label("HELLO", "No Such Face"), White);
    const Ink badFile = Measure(Label("HELLO", "/nonexistent/font.ttf"), White);
    EXPECT_GT(standard.count, 100);
    EXPECT_EQ(missing.count, standard.count);
    EXPECT_EQ(badFile.count, standard.count);
}

// A label is drawn whole to its last letter. At these sizes "Search by player" rendered whole is
// a pixel or two wider than its words and spaces measured one by one: a texture as wide as
// their sum cut its "r" in half. A no-break space after it adds room and no ink.
TEST_F(RenderFontTest, ALabelsLastLetterIsDrawnWhole) {
    if (!engine::FindFont("Roboto")) GTEST_SKIP() << "Roboto is not installed (fonts-roboto)";
    const auto lit = [](engine::Rgba32 c) { return c.r > 40; };
    for (int size : {14, 16, 18}) {
        Text& plain = Label("Search by player", "Roboto", size);
        plain.SetAlignment(engine::TextAnchor::MiddleLeft);
        const Ink drawn = Measure(plain, lit);
        Text& padded = Label("Search by player\xC2\xA0", "Roboto", size);
        padded.SetAlignment(engine::TextAnchor::MiddleLeft);
        const Ink roomy = Measure(padded, lit);
        ASSERT_GT(roomy.count, 100) << size;
        EXPECT_EQ(drawn.maxX, roomy.maxX) << size;
        EXPECT_EQ(drawn.count, roomy.count) << size;
    }
}

TEST_F(RenderFontTest, EachLabelDrawsInItsOwnFace) {
    if (!engine::FindFont("Bebas Neue")) GTEST_SKIP() << "Bebas Neue is not installed (fonts-bebas-neue)";
    const Ink standard = Measure(Label("HELLO", ""), White);
    const Ink display = Measure(Label("HELLO", "Bebas Neue"), White);
    // The display face is narrow and tall.
    EXPECT_LT(display.maxX - display.minX, (standard.maxX - standard.minX) * 3 / 4);
}

TEST_F(RenderFontTest, AnIconFaceDrawsItsGlyph) {
    if (!engine::FindFont("Material Icons")) GTEST_SKIP() << "Material Icons is not installed";
    const Ink home = Measure(Label("\xee\xa2\x8a", "Material Icons", 60), White);  // U+E88A, home
    EXPECT_GT(home.count, 300);
    EXPECT_GT(home.maxX - home.minX, 30);
}

TEST_F(RenderFontTest, AnOutlineRingsTheGlyphsInItsColour) {
    const Ink plain = Measure(Label("HI", ""), White);
    auto& outlined = Label("HI", "");
    outlined.SetOutline(3, Color{1, 0, 0, 1});
    Draw();
    const int whiteCount = [&] {
        int n = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) n += White(At(x, y)) ? 1 : 0;
        return n;
    }();
    const Ink ring = Measure(outlined, Red);
    EXPECT_NEAR(whiteCount, plain.count, plain.count / 10);  // the glyphs keep their fill
    EXPECT_GT(ring.count, plain.count / 3);
    EXPECT_LE(ring.minX, plain.minX - 2);
    EXPECT_GE(ring.maxX, plain.maxX + 2);
}

TEST_F(RenderFontTest, ATurnedLabelTurnsWithItsParent) {
    auto& level = Label("HELLO", "");
    const Ink flat = Measure(level, White);
    auto& turned = Label("HELLO", "");
    turned.transform().SetLocalRotationZ(90);
    const Ink up = Measure(turned, White);
    EXPECT_GT(flat.maxX - flat.minX, 2 * (flat.maxY - flat.minY));
    EXPECT_GT(up.maxY - up.minY, 2 * (up.maxX - up.minX));
}

}  // namespace
}  // namespace rendertest
