/*
 * Draws text as SVG path strokes, without a font. Glyph looks up a character's strokes, Shifted
 * moves them to the character's place in the line, and LetterStrokes joins them into one path.
 * TextPathSvg then scales and centres that path, relying on LetterWidth to advance by the same
 * steps as LetterStrokes.
 */
#include "devserver/pictures/StrokeLetters.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <cstdio>

namespace devserver {

namespace {

// The 4 units of a letter plus a gap of 1.5.
constexpr float ADVANCE = 5.5f;
constexpr float LETTER_WIDTH = 4;
constexpr float LETTER_HEIGHT = 6;

// Each glyph's strokes on its 4 x 6 grid, y downwards.
constexpr std::array<const char*, 26> LETTERS = {
    "M0 6V2L2 0L4 2V6M0 3.5H4",          "M0 0H3L4 1V2L3 3H0M3 3L4 4V5L3 6H0V0",
    "M4 0H0V6H4",                        "M0 0H3L4 1.5V4.5L3 6H0Z",
    "M4 0H0V6H4M0 3H3",                  "M4 0H0V6M0 3H3",
    "M4 0H0V6H4V3H2",                    "M0 0V6M4 0V6M0 3H4",
    "M1 0H3M2 0V6M1 6H3",                "M4 0V6H0V4",
    "M0 0V6M4 0L0 3L4 6",                "M0 0V6H4",
    "M0 6V0L2 3L4 0V6",                  "M0 6V0L4 6V0",
    "M0 0H4V6H0Z",                       "M0 6V0H4V3H0",
    "M0 0H4V5L3 6H0ZM2.5 4.5L4 6",       "M0 6V0H4V3H0M1.5 3L4 6",
    "M4 0H0V3H4V6H0",                    "M0 0H4M2 0V6",
    "M0 0V6H4V0",                        "M0 0L2 6L4 0",
    "M0 0L1 6L2 3L3 6L4 0",              "M0 0L4 6M4 0L0 6",
    "M0 0L2 3L4 0M2 3V6",                "M0 0H4L0 6H4",
};
constexpr std::array<const char*, 10> DIGITS = {
    "M0 0H4V6H0ZM4 0L0 6", "M1 1L2 0V6M1 6H3",  "M0 0H4V3H0V6H4",   "M0 0H4V6H0M1 3H4", "M0 0V3H4M3 0V6",
    "M4 0H0V3H4V6H0",      "M4 0H0V6H4V3H0",    "M0 0H4L2 6",       "M0 0H4V6H0ZM0 3H4", "M4 3H0V0H4V6H0",
};

const char* Glyph(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) return LETTERS[static_cast<std::size_t>(std::toupper(u) - 'A')];
    if (std::isdigit(u)) return DIGITS[static_cast<std::size_t>(u - '0')];
    // Other characters have no strokes, but LetterStrokes still advances past them, so a space
    // leaves a gap.
    return nullptr;
}

// The glyph's strokes moved right by dx.
std::string Shifted(const char* strokes, float dx) {
    std::string out;
    bool horizontal = false;  // after H, a lone number is an x
    bool expectX = true;
    for (const char* p = strokes; *p;) {
        // Handles absolute commands only, as the tables use. With dx = 5.5, "M0 6V2L2 0" becomes
        // "M5.5 6V2L7.5 0": x values move, while y values, including the lone number after V,
        // stay.
        const char c = *p;
        if (std::isalpha(static_cast<unsigned char>(c))) {
            out += c;
            horizontal = c == 'H';
            expectX = c != 'V';
            ++p;
            continue;
        }
        if (c == ' ') {
            out += ' ';
            ++p;
            continue;
        }
        char* end = nullptr;
        const float v = std::strtof(p, &end);
        if (end == p) {
            ++p;
            continue;
        }
        char number[32];
        std::snprintf(number, sizeof number, "%g", expectX ? v + dx : v);
        out += number;
        if (!horizontal) expectX = !expectX;
        p = end;
    }
    return out;
}

}  // namespace

std::string LetterStrokes(std::string_view text) {
    std::string out;
    float x = 0;
    for (char c : text) {
        if (const char* glyph = Glyph(c)) out += Shifted(glyph, x);
        x += ADVANCE;
    }
    return out;
}

float LetterWidth(std::string_view text) {
    // Three letters take 2 * 5.5 + 4 = 15 units. The empty case is separate because size() - 1
    // would wrap around.
    return text.empty() ? 0 : static_cast<float>(text.size() - 1) * ADVANCE + LETTER_WIDTH;
}

std::string TextPathSvg(std::string_view text, float cx, float cy, float height, const std::string& colour) {
    const float scale = height / LETTER_HEIGHT;
    // Two letters at height 34 have scale 5.67 and width 53.8, so centred on (60, 64) they start
    // at (33.1, 47).
    const float x = cx - LetterWidth(text) * scale / 2, y = cy - height / 2;
    // Has to hold the whole opening of the tag, so colour must be short, such as #rrggbb; the
    // strokes are of any length and are appended afterwards.
    char head[200];
    std::snprintf(head, sizeof head,
                  "<path transform=\"translate(%g %g) scale(%g)\" fill=\"none\" stroke=\"%s\" stroke-width=\"1.1\" "
                  "stroke-linecap=\"round\" stroke-linejoin=\"round\" d=\"",
                  x, y, scale, colour.c_str());
    return head + LetterStrokes(text) + "\"/>";
}

}  // namespace devserver
