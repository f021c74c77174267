#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace engine {
class Text;
}

namespace game {

// What a text is for; the theme gives each role its face and size.
enum class FontRole { Title, Heading, Number, Body, Caption, Button, Icon, Emoji };

struct FontSpec {
    const char* face;  // a face the renderer knows (see engine::Text::SetFont)
    int size;          // pixels, on the 1080 x 1920 canvas
};

// A team's accents from its record's "color" and "background", and a text colour readable on each.
struct TeamAccent {
    engine::Color color;
    engine::Color background;
    engine::Color onColor;
    engine::Color onBackground;
};

// The look of every screen, in one place: colours by role, font roles, sizes, radii and spacing.
// Templates read these, never literals. Texts in Text or TextMuted on Background, Surface or
// SurfaceRaised, OnPrimary on Primary and white on Secondary, Danger and Success all reach a
// contrast of 4.5:1.
class Theme {
public:
    // Colours.
    static constexpr engine::Color Background = {11 / 255.0f, 20 / 255.0f, 38 / 255.0f, 1};
    static constexpr engine::Color Surface = {22 / 255.0f, 35 / 255.0f, 61 / 255.0f, 1};
    static constexpr engine::Color SurfaceRaised = {31 / 255.0f, 49 / 255.0f, 84 / 255.0f, 1};
    static constexpr engine::Color Line = {46 / 255.0f, 68 / 255.0f, 112 / 255.0f, 1};
    static constexpr engine::Color Primary = {1, 184 / 255.0f, 28 / 255.0f, 1};
    static constexpr engine::Color PrimaryDeep = {224 / 255.0f, 138 / 255.0f, 0, 1};
    static constexpr engine::Color OnPrimary = {27 / 255.0f, 18 / 255.0f, 0, 1};
    static constexpr engine::Color Secondary = {42 / 255.0f, 75 / 255.0f, 141 / 255.0f, 1};
    static constexpr engine::Color Accent = {54 / 255.0f, 197 / 255.0f, 240 / 255.0f, 1};
    static constexpr engine::Color Danger = {198 / 255.0f, 40 / 255.0f, 40 / 255.0f, 1};
    static constexpr engine::Color Success = {23 / 255.0f, 128 / 255.0f, 58 / 255.0f, 1};
    static constexpr engine::Color Text = {1, 1, 1, 1};
    static constexpr engine::Color TextMuted = {169 / 255.0f, 183 / 255.0f, 208 / 255.0f, 1};
    static constexpr engine::Color TextDark = {27 / 255.0f, 18 / 255.0f, 0, 1};
    static constexpr engine::Color Coin = {1, 201 / 255.0f, 51 / 255.0f, 1};
    static constexpr engine::Color CoinDeep = {196 / 255.0f, 130 / 255.0f, 0, 1};
    static constexpr engine::Color Xp = {54 / 255.0f, 197 / 255.0f, 240 / 255.0f, 1};
    static constexpr engine::Color Badge = {211 / 255.0f, 47 / 255.0f, 47 / 255.0f, 1};
    // The VIP skin's gold ground, under white text.
    static constexpr engine::Color Vip = {120 / 255.0f, 84 / 255.0f, 20 / 255.0f, 1};
    static constexpr engine::Color Overlay = {0, 0, 0, 0.6f};
    static constexpr engine::Color ShadowColour = {0, 0, 0, 0.45f};

    // Corner radii, pixels.
    static constexpr float RadiusSmall = 12;
    static constexpr float RadiusMedium = 24;
    static constexpr float RadiusLarge = 40;
    // A pill's: half its height, whatever the height.
    static constexpr float RadiusPill = 1000;
    static constexpr float StrokeWidth = 4;

    // Spacing, pixels.
    static constexpr float SpaceXS = 8;
    static constexpr float SpaceS = 16;
    static constexpr float SpaceM = 24;
    static constexpr float SpaceL = 40;
    static constexpr float SpaceXL = 64;

    // Sizes, pixels.
    static constexpr float ButtonHeight = 128;
    static constexpr float ButtonWidth = 560;
    static constexpr float IconButtonSide = 112;
    static constexpr float TopBarHeight = 180;
    static constexpr float BottomBarHeight = 200;
    static constexpr float TabRaise = 24;  // how far the active tab stands above the others
    static constexpr float BadgeSide = 48;
    static constexpr float ShadowBlur = 18;
    static constexpr float ShadowDrop = 8;
    static constexpr float PressedScale = 0.95f;  // the renderer's, noted for layouts that leave room

    static FontSpec Font(FontRole role);
    // Sets the text's face and size for the role, and its colour to the role's usual one (Text;
    // TextMuted for captions).
    static void Apply(engine::Text& text, FontRole role);

    // Accents from a team record's "color" and "background" (HTML colours); an empty or
    // unreadable one takes Primary or Surface.
    static TeamAccent TeamColours(std::string_view color, std::string_view background);
    // White or TextDark, whichever reads better on the colour.
    static engine::Color ReadableOn(engine::Color background);
    // The WCAG contrast ratio of two opaque colours, 1 to 21.
    static float Contrast(engine::Color a, engine::Color b);
};

}  // namespace game
