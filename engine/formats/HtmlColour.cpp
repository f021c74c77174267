/*
 * Turns colour text into four 8-bit channels by one of two routes. A leading "#" commits the text
 * to the hex route, so a bad digit or length there fails without trying the names; other text is
 * compared with the name table in order. Both routes give nothing on failure, not a partly filled
 * colour.
 */
#include "engine/formats/HtmlColour.h"

#include "engine/formats/Hex.h"

#include <array>

namespace engine {

namespace {

struct NamedColour {
    std::string_view name;
    Rgba32 colour;
};

// The names the system's texts use, with its values; note darkblue is #0000A0, not CSS's #00008B.
constexpr std::array<NamedColour, 22> NAMED_COLOURS{{
    {"red", {255, 0, 0}},        {"cyan", {0, 255, 255}},     {"blue", {0, 0, 255}},
    {"darkblue", {0, 0, 160}},   {"lightblue", {173, 216, 230}}, {"purple", {128, 0, 128}},
    {"yellow", {255, 255, 0}},   {"lime", {0, 255, 0}},       {"fuchsia", {255, 0, 255}},
    {"white", {255, 255, 255}},  {"silver", {192, 192, 192}}, {"grey", {128, 128, 128}},
    {"black", {0, 0, 0}},        {"orange", {255, 165, 0}},   {"brown", {165, 42, 42}},
    {"maroon", {128, 0, 0}},     {"green", {0, 128, 0}},      {"olive", {128, 128, 0}},
    {"navy", {0, 0, 128}},       {"teal", {0, 128, 128}},     {"aqua", {0, 255, 255}},
    {"magenta", {255, 0, 255}},
}};

// Folds only the letters of a, so b must already be lower case, as the table's names are. Only
// ASCII letters fold.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    return true;
}

// The digits after "#": one digit a channel (doubled, F -> FF) or two; three or four channels.
std::optional<Rgba32> ParseHex(std::string_view digits) {
    std::size_t width = 0;
    if (digits.size() == 3 || digits.size() == 4) width = 1;
    if (digits.size() == 6 || digits.size() == 8) width = 2;
    if (width == 0) return std::nullopt;
    // Alpha starts opaque and is overwritten only when the text has a fourth channel.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t c = 0; c * width < digits.size(); ++c) {
        int value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            int digit = detail::HexDigitValue(digits[c * width + i]);
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        // A doubled digit d is worth d * 16 + d, hence 17: "F" gives 255 and "8" gives 136, which
        // is 0x88.
        channels[c] = static_cast<std::uint8_t>(width == 1 ? value * 17 : value);
    }
    return Rgba32{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Rgba32> ParseHtmlColour(std::string_view text) {
    if (!text.empty() && text.front() == '#') return ParseHex(text.substr(1));
    for (const auto& named : NAMED_COLOURS) {
        if (EqualsIgnoringCase(text, named.name)) return named.colour;
    }
    return std::nullopt;
}

}  // namespace engine
