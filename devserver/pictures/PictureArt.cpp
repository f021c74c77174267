/*
 * Builds the SVG text of team logos, helmets, avatars and posters from fixed shapes filled in with
 * colours and sizes. Team colours pass through Safe before they enter the markup, and InkOn then
 * picks a lettering colour that shows up on the result. Lettering goes through TextPathSvg, which
 * turns characters into strokes, so no text element or font is involved. Later shapes cover
 * earlier ones, so the order of the pieces within each picture matters.
 */
#include "devserver/pictures/PictureArt.h"

#include "devserver/pictures/StrokeLetters.h"
#include "devserver/pictures/SvgFormat.h"

#include "engine/formats/HtmlColour.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace devserver {

namespace {

// The colour as #rrggbb, or fallback when it does not parse (no markup reaches the SVG).
std::string Safe(const std::string& colour, const char* fallback) {
    const auto rgba = engine::ParseHtmlColour(colour);
    if (!rgba) return fallback;
    return Format("#%02x%02x%02x", rgba->r, rgba->g, rgba->b);
}

// White or near-black, whichever stands out on the colour.
std::string InkOn(const std::string& colour) {
    const auto rgba = engine::ParseHtmlColour(colour);
    // Weighted brightness from 0 to 255. For #c60c30 it is (198 * 299 + 12 * 587 + 48 * 114) /
    // 1000 = 71, so the ink is white; a colour that does not parse counts as 0 and gets white too.
    const int light = rgba ? (rgba->r * 299 + rgba->g * 587 + rgba->b * 114) / 1000 : 0;
    return light > 150 ? "#14120c" : "#ffffff";
}

// A pattern for Format: the two numbers set the drawing's own units. Logos and helmets are laid
// out on 120 x 120 and avatars on 128 x 128, whatever pixel size they are rasterised at, while
// posters use their pixel size.
constexpr const char* SVG_HEAD = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %d %d\">";

}  // namespace

// A letter or digit counts as an initial when it is first in the text or follows some other
// character. "North Bay" gives NB and leaves the name unread; "Dallas" gives only D, so the name
// "Red Hawks" is added and the result is DRH. Three characters is the limit over both texts.
std::string TeamInitials(std::string_view market, std::string_view name) {
    std::string out;
    const auto initialsOf = [&](std::string_view words) {
        bool start = true;
        for (char c : words) {
            // The character functions are undefined for negative values, which a plain char may
            // hold for non-ASCII bytes.
            const auto u = static_cast<unsigned char>(c);
            if (std::isalnum(u) && start && out.size() < 3) out += static_cast<char>(std::toupper(u));
            start = !std::isalnum(u);
        }
    };
    initialsOf(market);
    if (out.size() < 2) initialsOf(name);
    return out.empty() ? "?" : out;
}

// The rim is a full shield, and the smaller field shield laid over it leaves only a border
// showing. The ink is chosen against the field, as that is what lies behind most of the lettering.
std::string TeamLogoSvg(const std::string& color, const std::string& background, std::string_view initials) {
    const std::string field = Safe(color, "#c60c30"), rim = Safe(background, "#002244");
    return Format(SVG_HEAD, 120, 120) +
           Format("<path d=\"M60 4L108 18V58C108 88 88 106 60 116C32 106 12 88 12 58V18Z\" fill=\"%s\"/>"
                  "<path d=\"M60 13L99 25V58C99 82 83 97 60 106C37 97 21 82 21 58V25Z\" fill=\"%s\"/>"
                  "<path d=\"M21 40L99 30V44L21 54Z\" fill=\"%s\" fill-opacity=\"0.35\"/>",
                  rim.c_str(), field.c_str(), rim.c_str()) +
           TextPathSvg(initials, 60, 64, 34, InkOn(field)) + "</svg>";
}

std::string TeamHelmetSvg(const std::string& color, const std::string& background, std::string_view initials) {
    const std::string shell = Safe(color, "#c60c30"), trim = Safe(background, "#002244");
    return Format(SVG_HEAD, 120, 120) +
           Format("<path d=\"M18 70C14 36 38 14 66 14C92 14 110 32 110 58V76H84L76 92H40C26 92 20 84 18 70Z\" fill=\"%s\"/>"
                  "<path d=\"M62 15C78 18 92 28 98 42\" stroke=\"%s\" stroke-width=\"8\" fill=\"none\"/>"
                  "<path d=\"M84 64H116M92 64V92M104 64V92M84 92H116\" stroke=\"%s\" stroke-width=\"5\" "
                  "stroke-linecap=\"round\" fill=\"none\"/>"
                  "<circle cx=\"70\" cy=\"62\" r=\"7\" fill=\"%s\"/>",
                  shell.c_str(), trim.c_str(), trim.c_str(), trim.c_str()) +
           TextPathSvg(initials, 46, 52, 18, InkOn(shell)) + "</svg>";
}

// The look follows from index alone, by remainders with different periods, and the whole set
// repeats after 360. Index 5 takes the last background, the third skin and, as 5 % 3 is 2, a
// helmet with the second shell (5 / 3 = 1).
std::string AvatarSvg(unsigned index) {
    static constexpr std::array<const char*, 6> BACKS = {"#2a4b8d", "#17803a", "#c62828", "#6a1b9a", "#00838f", "#ef6c00"};
    static constexpr std::array<const char*, 4> SKINS = {"#f1c27d", "#c68642", "#8d5524", "#ffdbac"};
    static constexpr std::array<const char*, 5> HAIR = {"#2b1b0e", "#d4a017", "#7b3f00", "#111111", "#a52a2a"};
    const char* back = BACKS[index % BACKS.size()];
    const char* skin = SKINS[(index / 2) % SKINS.size()];
    const char* hair = HAIR[(index / 3) % HAIR.size()];
    const bool helmet = index % 3 == 2;
    std::string svg = Format(SVG_HEAD, 128, 128) +
                      Format("<circle cx=\"64\" cy=\"64\" r=\"64\" fill=\"%s\"/>"
                             "<path d=\"M20 128C22 100 40 88 64 88C88 88 106 100 108 128Z\" fill=\"#ffffff\" fill-opacity=\"0.85\"/>"
                             "<circle cx=\"64\" cy=\"58\" r=\"30\" fill=\"%s\"/>",
                             back, skin);
    if (helmet) {
        static constexpr std::array<const char*, 3> SHELLS = {"#ffb81c", "#f5f5f5", "#1b1b1b"};
        svg += Format("<path d=\"M32 58C32 36 46 24 64 24C82 24 96 36 96 58H32Z\" fill=\"%s\"/>"
                      "<path d=\"M40 62H88\" stroke=\"#9e9e9e\" stroke-width=\"4\"/>",
                      SHELLS[(index / 3) % SHELLS.size()]);
    } else {
        svg += Format("<path d=\"M34 52C34 34 48 26 64 26C80 26 94 34 94 52C84 44 74 42 64 42C54 42 44 44 34 52Z\" fill=\"%s\"/>",
                      hair);
    }
    // Drawn after the hair or helmet, because the shell reaches down to y = 58 and the bar lies at
    // y = 62, and both would cover the eyes.
    svg += "<circle cx=\"53\" cy=\"60\" r=\"4\" fill=\"#1b1b1b\"/><circle cx=\"75\" cy=\"60\" r=\"4\" fill=\"#1b1b1b\"/>";
    svg += Format("<path d=\"M52 72C58 %d 70 %d 76 72\" stroke=\"#5a2d0c\" stroke-width=\"3\" fill=\"none\" "
                  "stroke-linecap=\"round\"/></svg>",
                  78 + static_cast<int>(index % 2) * 2, 78 + static_cast<int>(index % 2) * 2);
    return svg;
}

std::string PosterSvg(std::string_view title, unsigned seed, int width, int height) {
    static constexpr std::array<std::array<const char*, 2>, 4> SKIES = {{{"#0b1426", "#2a4b8d"},
                                                                         {"#1b0b26", "#8d2a6b"},
                                                                         {"#06261a", "#17803a"},
                                                                         {"#261606", "#c46a00"}}};
    // seed may be any number; the remainder keeps it within the table.
    const auto& sky = SKIES[seed % SKIES.size()];
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    std::string svg = Format(SVG_HEAD, width, height) +
                      Format("<defs><linearGradient id=\"s\" x1=\"0%%\" y1=\"0%%\" x2=\"0%%\" y2=\"100%%\">"
                             "<stop offset=\"0\" stop-color=\"%s\"/><stop offset=\"1\" stop-color=\"%s\"/>"
                             "</linearGradient></defs><rect width=\"%d\" height=\"%d\" fill=\"url(#s)\"/>",
                             sky[0], sky[1], width, height);
    // Light beams from the top corners, a ball, and the title on a band.
    svg += Format("<path d=\"M0 0L%g %g L%g %gZ\" fill=\"#ffffff\" fill-opacity=\"0.08\"/>"
                  "<path d=\"M%g 0L%g %g L%g %gZ\" fill=\"#ffffff\" fill-opacity=\"0.08\"/>",
                  w * 0.55, h, w * 0.35, h, w, w * 0.45, h, w * 0.65, h);
    // This group stays open until after the laces, so the ball, its seam and the laces tilt
    // together around the ball's centre.
    svg += Format("<g transform=\"rotate(-20 %g %g)\"><ellipse cx=\"%g\" cy=\"%g\" rx=\"%g\" ry=\"%g\" fill=\"#7a3b12\" "
                  "stroke=\"#ffffff\" stroke-width=\"%g\"/>",
                  w * 0.5, h * 0.36, w * 0.5, h * 0.36, w * 0.16, h * 0.14, h * 0.012);
    svg += Format("<path d=\"M%g %gH%g\" stroke=\"#ffffff\" stroke-width=\"%g\" stroke-linecap=\"round\"/>", w * 0.43,
                  h * 0.36, w * 0.57, h * 0.014);
    // Five laces, 0.025 of the width apart, from 0.45 to 0.55 across and centred on the seam.
    for (int lace = -2; lace <= 2; ++lace)
        svg += Format("<path d=\"M%g %gV%g\" stroke=\"#ffffff\" stroke-width=\"%g\" stroke-linecap=\"round\"/>",
                      w * (0.5f + 0.025f * static_cast<float>(lace)), h * 0.33, h * 0.39, h * 0.012);
    svg += "</g>";
    svg += Format("<rect x=\"0\" y=\"%g\" width=\"%g\" height=\"%g\" fill=\"#000000\" fill-opacity=\"0.35\"/>", h * 0.62,
                  w, h * 0.22);
    // An empty title has width 0; 1 stands in for it to avoid a division by zero.
    const float letters = LetterWidth(title) > 0 ? LetterWidth(title) : 1;
    // LetterWidth measures at a letter height of 6, hence the factor. On a 1536 x 1100 poster a
    // title of 17 characters is 92 units wide, so the width limit gives 1305.6 / 92 * 6 = 85; one
    // of 10 characters could reach 146 and is held to 0.12 of the height, 132.
    const float size = std::min(h * 0.12f, w * 0.85f / letters * 6);
    svg += TextPathSvg(title, w / 2, h * 0.73f, size, "#ffb81c");
    return svg + "</svg>";
}

}  // namespace devserver
