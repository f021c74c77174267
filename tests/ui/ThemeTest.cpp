/*
 * Checks the look of the interface by measurement. Palette, font roles and team accents are
 * queried straight from the theme, while the art pieces have their colour slots filled and are
 * then rasterised. The control tests go further: they build controls in a world, apply a style,
 * step the world once and then measure rendered contrast or rectangles. No state is shared between
 * tests.
 */
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/Art.h"

#include "engine/core/World.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SvgRaster.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/testing/ControlAudit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Color;

// Each row pairs a text colour with a surface it is drawn on, so a palette change that spoils one
// pairing fails with that row's name. A new text and surface combination needs its own row to be
// covered.
TEST(ThemeTest, TextRolesReadOnTheSurfacesTheyAreMeantFor) {
    struct Case {
        const char* name;
        Color text, background;
    };
    const Case cases[] = {
        {"text on background", Theme::Text, Theme::Background},
        {"text on surface", Theme::Text, Theme::Surface},
        {"text on raised surface", Theme::Text, Theme::SurfaceRaised},
        {"muted on background", Theme::TextMuted, Theme::Background},
        {"muted on raised surface", Theme::TextMuted, Theme::SurfaceRaised},
        {"on primary", Theme::OnPrimary, Theme::Primary},
        {"on primary's deep end", Theme::OnPrimary, Theme::PrimaryDeep},
        {"white on secondary", Theme::Text, Theme::Secondary},
        {"white on danger", Theme::Text, Theme::Danger},
        {"white on success", Theme::Text, Theme::Success},
        {"white on badge", Theme::Text, Theme::Badge},
    };
    // 4.5:1 is the WCAG AA minimum for normal-size text. EXPECT rather than ASSERT lets one run
    // report all failing pairs.
    for (const Case& c : cases) EXPECT_GE(Theme::Contrast(c.text, c.background), 4.5f) << c.name;
}

TEST(ThemeTest, TitlesAreLargerThanBodyTextAndIconsHaveTheirFace) {
    // The comparisons are strict, so two neighbouring roles sharing a size fail. The sizes
    // themselves stay free to change.
    EXPECT_GT(Theme::Font(FontRole::Title).size, Theme::Font(FontRole::Heading).size);
    EXPECT_GT(Theme::Font(FontRole::Heading).size, Theme::Font(FontRole::Body).size);
    EXPECT_GT(Theme::Font(FontRole::Body).size, Theme::Font(FontRole::Caption).size);
    EXPECT_STREQ(Theme::Font(FontRole::Title).face, "Bebas Neue");
    EXPECT_STREQ(Theme::Font(FontRole::Icon).face, "Material Icons");
}

// Covers both outcomes of the text choice, light text on a dark colour and dark text on a bright
// one, and then the fallbacks for unusable input.
TEST(ThemeTest, TeamAccentsComeFromTheRecordWithReadableTextOnEach) {
    const TeamAccent minutemen = Theme::TeamColours("#C60C30", "#002244");
    EXPECT_EQ(minutemen.color, Color::FromBytes(0xC6, 0x0C, 0x30));
    EXPECT_EQ(minutemen.background, Color::FromBytes(0x00, 0x22, 0x44));
    EXPECT_EQ(minutemen.onBackground, Theme::Text);
    const TeamAccent cheesemakers = Theme::TeamColours("#FFB612", "#203731");
    // Pure white on #FFB612 reaches only about 1.8:1, so the dark text colour has to be picked
    // here.
    EXPECT_EQ(cheesemakers.onColor, Theme::TextDark);
    // An empty string and a malformed one both fall back without an error: the main colour to
    // Primary, the background to Surface.
    const TeamAccent unknown = Theme::TeamColours("", "not a colour");
    EXPECT_EQ(unknown.color, Theme::Primary);
    EXPECT_EQ(unknown.background, Theme::Surface);
}

TEST(ThemeTest, EveryPieceOfArtRasterises) {
    for (const auto& art : {art::Coin(), art::XpRing(), art::Badge(), art::SpinnerRing(), art::GlossPanel(),
                            art::GlossButton(), art::Shield(), art::Emblem(), art::AvatarFrame(), art::Dot()}) {
        const std::string svg = engine::FillColourSlots(art->svg, {Theme::Primary, Theme::Secondary});
        const auto picture = engine::RasteriseSvg(svg, static_cast<int>(art->size.x), static_cast<int>(art->size.y));
        // Stops the whole test at the first piece that fails to rasterise, because the lines below
        // dereference the picture.
        ASSERT_TRUE(picture) << art->name;
        EXPECT_EQ(picture->width, static_cast<int>(art->size.x)) << art->name;
        EXPECT_EQ(picture->height, static_cast<int>(art->size.y)) << art->name;
        // Rasterising can succeed with a slot still unfilled, so the filled text is searched for
        // leftover opening braces. Two colours must therefore be enough for every piece listed.
        EXPECT_EQ(svg.find("{{"), std::string::npos) << art->name;
    }
}

TEST(ThemeTest, StyledButtonsShowTheirLabelOrGlyphAndReadWell) {
    engine::World world;
    world.SetScreenSize({600, 400});
    engine::TemplateBuilder b;
    auto& canvas = b.Canvas("Canvas");
    auto& panel = b.Image(canvas, "Panel", Color::White(), engine::Stretch());
    style::Panel(panel);
    style::PrimaryButton(b.Button(panel.gameObject(), "Play", "PLAY",
                                  engine::Anchored({0, 0}, {0, 0}, {0, 0}, {20, 20}, {300, 120})));
    style::SecondaryButton(b.Button(panel.gameObject(), "Later", "LATER",
                                    engine::Anchored({0, 0}, {0, 0}, {0, 0}, {20, 200}, {300, 120})));
    // The label is empty, so the glyph handed to the style is what keeps this button from counting
    // as blank.
    style::IconButton(b.Button(panel.gameObject(), "Settings", "", engine::Anchored({0, 0}, {0, 0}, {0, 0}, {400, 200}, {112, 112})),
                      "\xee\xa2\xb8");
    // Runs before the renderer is created, so blank controls are still reported on machines where
    // the test is skipped below for a font error.
    EXPECT_TRUE(engine::FindBlankControls(canvas).empty());
    world.Step(1.0f / 60);
    auto created = engine::OffscreenRenderer::Create(600, 400);
    ASSERT_TRUE(created.renderer);
    // Contrast is measured on rendered text, which means nothing without the fonts; a font error
    // therefore skips the rest instead of failing it.
    if (!created.renderer->fontError().empty()) GTEST_SKIP() << created.renderer->fontError();
    for (const auto& result : created.renderer->MeasureTextContrast(world))
        EXPECT_TRUE(result.passes()) << result.path << " " << result.ratio;
}

// A styled field's placeholder and typed text stand clear of its rounded corners: at least a
// corner's radius in from each side of the face.
TEST(ThemeTest, AFieldsTextStandsClearOfItsRoundedCorners) {
    engine::World world;
    world.SetScreenSize({1080, 400});
    engine::TemplateBuilder b;
    auto& canvas = b.Canvas("Canvas");
    auto& field = b.InputField(canvas, "Search", "Search by player", engine::Anchored({0, 0}, {0, 0}, {0, 0}, {40, 100}, {1000, 110}));
    style::InputField(field);
    world.Step(1.0f / 60);
    const engine::Rect face = field.transform().WorldRect();
    // The cast gives both list entries the same pointer type, which a braced list in a range-for
    // needs.
    for (engine::Graphic* text : {field.placeholder.get(), static_cast<engine::Graphic*>(field.textComponent.get())}) {
        ASSERT_TRUE(text);
        const engine::Rect box = text->transform().WorldRect();
        // 24 is the corner radius to clear. For a face running from x = 40 to 1040, the text box
        // must stay within 64 to 1016. Vertical placement is not checked.
        EXPECT_GE(box.x, face.x + 24) << text->gameObject().name();
        EXPECT_LE(box.xMax(), face.xMax() - 24) << text->gameObject().name();
    }
}

}  // namespace
}  // namespace game
