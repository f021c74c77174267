/*
 * Holds the drawings as SVG text and hands each out as shared vector art. An accessor builds its
 * art on the first call, in a function-local static, and returns that same pointer from then on.
 * The size given to MakeArt repeats the drawing's viewBox, so the two have to change together. The
 * field is put together in code; the other drawings are constants.
 */
#include "src/minigames/mysterybox/MysteryArt.h"

#include <string>

namespace game::art {

namespace {

// The question mark is plain white, outside the colour slots. Its hook is shifted 30 to the left,
// so that it ends at x 104 - 30 = 74, right above the dot at 74.
constexpr const char* BOX = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 240 240">
<rect x="28" y="92" width="184" height="132" rx="14" fill="{{0}}"/>
<rect x="16" y="60" width="208" height="46" rx="12" fill="{{1}}"/>
<rect x="106" y="60" width="28" height="164" fill="{{1}}"/>
<path d="M120 60c-24-40-62-44-66-20s40 22 66 20zm0 0c24-40 62-44 66-20s-40 22-66 20z" fill="{{1}}"/>
<path d="M70 140c0-16 12-26 28-26s28 10 28 24c0 18-22 18-22 34" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" transform="translate(-30 0)"/>
<circle cx="74" cy="196" r="6" fill="#ffffff"/></svg>)svg";

std::string FieldSvg() {
    std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 600 1600"><rect width="600" height="1600" fill="{{0}}"/>)svg";
    // One line each five yards, 30 pixels a yard, the goal line at the top.
    for (int yard = 0; yard <= 50; yard += 5) {
        // y is the top edge of the line: yard 0 is at 60 and yard 50 at 1560, which leaves 40
        // below it in the height of 1600. The tens are 6 thick, the fives between them 3.
        const int y = 60 + yard * 30;
        svg += "<rect x=\"20\" y=\"" + std::to_string(y) + "\" width=\"560\" height=\"" + (yard % 10 == 0 ? "6" : "3") +
               "\" fill=\"{{1}}\"/>";
    }
    svg += R"svg(<rect x="0" y="0" width="600" height="60" fill="{{1}}" fill-opacity="0.25"/></svg>)svg";
    return svg;
}

constexpr const char* BALL = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 80">
<ellipse cx="60" cy="40" rx="56" ry="34" fill="{{0}}"/>
<path d="M40 40h40M48 33v14M56 33v14M64 33v14M72 33v14" stroke="{{1}}" stroke-width="4" stroke-linecap="round"/>
<path d="M14 40c8-6 8-18 0-24M106 40c-8-6-8-18 0-24" fill="none" stroke="{{1}}" stroke-width="3" transform="translate(0 8)"/></svg>)svg";

// The circle comes after the star, so it is painted over it.
constexpr const char* BURST = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200">
<path d="M100 4l22 52 56-18-30 50 48 30-56 10 6 56-46-34-46 34 6-56-56-10 48-30-30-50 56 18z" fill="{{0}}"/>
<circle cx="100" cy="104" r="42" fill="{{1}}"/></svg>)svg";

}  // namespace

engine::VectorArtPtr MysteryBox() {
    static const auto art = engine::MakeArt("mystery-box", BOX, {240, 240});
    return art;
}
engine::VectorArtPtr YardField() {
    static const auto art = engine::MakeArt("yard-field", FieldSvg(), {600, 1600});
    return art;
}
engine::VectorArtPtr Football() {
    static const auto art = engine::MakeArt("football", BALL, {120, 80});
    return art;
}
engine::VectorArtPtr FumbleBurst() {
    static const auto art = engine::MakeArt("fumble-burst", BURST, {200, 200});
    return art;
}

}  // namespace game::art
