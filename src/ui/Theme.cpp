/*
 * Turns font roles and team colour strings into concrete faces, sizes and colours. Apply writes a
 * role's look onto a text, while TeamColours parses two strings, falls back to theme colours and
 * picks a readable text colour for each through ReadableOn. Nothing here keeps state.
 */
#include "src/ui/Theme.h"

#include "engine/formats/HtmlColour.h"
#include "engine/render/TextContrast.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr const char* DISPLAY_FACE = "Bebas Neue";
constexpr const char* BODY_FACE = "Roboto";
constexpr const char* STRONG_FACE = "Roboto Medium";
constexpr const char* ICON_FACE = "Material Icons";
constexpr const char* EMOJI_FACE = "Noto Color Emoji";

// Any parsed alpha is dropped for 255, as the contrast ratio is meant for opaque colours.
std::optional<engine::Color> Parse(std::string_view text) {
    const auto rgba = engine::ParseHtmlColour(text);
    if (!rgba) return std::nullopt;
    return engine::Color::FromBytes(rgba->r, rgba->g, rgba->b, 255);
}

}  // namespace

FontSpec Theme::Font(FontRole role) {
    switch (role) {
        case FontRole::Title: return {DISPLAY_FACE, 88};
        case FontRole::Heading: return {DISPLAY_FACE, 60};
        case FontRole::Number: return {DISPLAY_FACE, 48};
        case FontRole::Body: return {BODY_FACE, 36};
        case FontRole::Caption: return {BODY_FACE, 28};
        case FontRole::Button: return {STRONG_FACE, 40};
        case FontRole::Icon: return {ICON_FACE, 64};
        case FontRole::Emoji: return {EMOJI_FACE, 56};
    }
    // Reached only by a value outside the enumerators; it matches Body.
    return {BODY_FACE, 36};
}

void Theme::Apply(engine::Text& text, FontRole role) {
    const FontSpec font = Font(role);
    text.SetFont(font.face);
    text.SetFontSize(font.size);
    // Inside Theme, the bare name Text is the colour constant, not engine::Text.
    text.SetColor(role == FontRole::Caption ? TextMuted : Text);
}

TeamAccent Theme::TeamColours(std::string_view color, std::string_view background) {
    TeamAccent accent;
    accent.color = Parse(color).value_or(Primary);
    accent.background = Parse(background).value_or(Surface);
    accent.onColor = ReadableOn(accent.color);
    accent.onBackground = ReadableOn(accent.background);
    return accent;
}

engine::Color Theme::ReadableOn(engine::Color background) {
    // On Primary, white reaches about 1.7:1 and TextDark about 10.7:1, so TextDark wins; a tie
    // goes to Text.
    return Contrast(background, Text) >= Contrast(background, TextDark) ? Text : TextDark;
}

float Theme::Contrast(engine::Color a, engine::Color b) { return engine::ContrastRatio(a, b); }

}  // namespace game
