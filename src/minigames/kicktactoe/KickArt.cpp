/*
 * Builds the SVG texts of the kick screen's art and turns each into an image object at its first
 * request. The pitch, target and ball are fixed texts, while the goal's text is joined at run time
 * around a net written by loops. Each accessor keeps its result in a function-local static, so
 * later calls hand out the same pointer.
 */
#include "src/minigames/kicktactoe/KickArt.h"

#include <string>

namespace game::kick_art {

namespace {

// Gradient coordinates are percentages: SDL2_image reads plain numbers there as pixels.
constexpr const char* PITCH = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 115">
<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#0e4a26"/>
<stop offset="1" stop-color="#1b7a3c"/></linearGradient></defs>
<rect width="100" height="115" fill="url(#g)"/>
<rect y="0" width="100" height="14" fill="#ffffff" fill-opacity="0.05"/><rect y="28" width="100" height="14" fill="#ffffff" fill-opacity="0.05"/>
<rect y="56" width="100" height="14" fill="#ffffff" fill-opacity="0.05"/><rect y="84" width="100" height="14" fill="#ffffff" fill-opacity="0.05"/>
<path d="M0 87H100" stroke="#ffffff" stroke-opacity="0.55" stroke-width="0.8"/>
<path d="M28 87A22 14 0 0 0 72 87" fill="none" stroke="#ffffff" stroke-opacity="0.4" stroke-width="0.8"/>
<circle cx="50" cy="104" r="1.4" fill="#ffffff" fill-opacity="0.6"/></svg>)svg";

// Posts at the sides, the crossbar on top, the ground at the foot; cells 100 wide from x 10,
// rows from the top at y 10, 130 and 226; a fine net between them.
std::string GoalSvg() {
    // Each turn of a loop adds one move-and-line pair such as "M20 10V320", so the whole net is a
    // single path with one stroke. The uprights run from x 20 to 305, the cross lines from y 22 to
    // 307.
    std::string net;
    for (int x = 20; x < 310; x += 15) net += "M" + std::to_string(x) + " 10V320";
    for (int y = 22; y < 320; y += 15) net += "M10 " + std::to_string(y) + "H310";
    // The row lines agree with the cell sensors in KickField at 100 drawing units to a field unit,
    // by height = 2.9 - y / 100: y 130 is height 1.6, where the top and middle rows meet, and y
    // 226 is 0.64. Change one side alone and the drawn cells differ from those that count.
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 320 320">
<rect x="6" y="6" width="308" height="314" fill="#0b2a17" fill-opacity="0.55"/>
<path d=")svg" + net + R"svg(" stroke="#ffffff" stroke-opacity="0.16" stroke-width="1"/>
<path d="M10 130H310M10 226H310M110 10V320M210 10V320" stroke="#ffffff" stroke-opacity="0.7" stroke-width="3"/>
<path d="M5 320V5H315V320" fill="none" stroke="#f4f4f4" stroke-width="10" stroke-linejoin="round"/>
<path d="M9 320V9H311V320" fill="none" stroke="#b9c2cf" stroke-width="2"/></svg>)svg";
}

// Disc, rings and cross all use {{0}}, so one colour tints the whole target.
constexpr const char* TARGET = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
<circle cx="50" cy="50" r="44" fill="{{0}}" fill-opacity="0.28"/>
<circle cx="50" cy="50" r="40" fill="none" stroke="{{0}}" stroke-width="7"/>
<circle cx="50" cy="50" r="22" fill="none" stroke="{{0}}" stroke-width="5"/>
<path d="M50 2V20M50 80V98M2 50H20M80 50H98" stroke="{{0}}" stroke-width="6" stroke-linecap="round"/></svg>)svg";

// The group turns the ellipse, stripes and laces together around (50, 50), which keeps them
// aligned at any angle.
constexpr const char* BALL = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
<defs><radialGradient id="b" cx="40%" cy="35%" r="70%"><stop offset="0" stop-color="#b5652f"/>
<stop offset="1" stop-color="#6a3414"/></radialGradient></defs>
<g transform="rotate(-35 50 50)">
<ellipse cx="50" cy="50" rx="46" ry="28" fill="url(#b)" stroke="#3e1d08" stroke-width="3"/>
<path d="M14 38C20 42 20 58 14 62M86 38C80 42 80 58 86 62" fill="none" stroke="#ffffff" stroke-width="4"/>
<path d="M34 50H66" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>
<path d="M38 44V56M44 44V56M50 44V56M56 44V56M62 44V56" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/></g></svg>)svg";

}  // namespace

engine::VectorArtPtr Pitch() {
    static const auto art = engine::MakeArt("kick-pitch", PITCH, {100, 115});
    return art;
}
engine::VectorArtPtr Goal() {
    // GoalSvg runs once, at the first call. The size repeats the viewBox, so change both together.
    static const auto art = engine::MakeArt("kick-goal", GoalSvg(), {320, 320});
    return art;
}
engine::VectorArtPtr Target() {
    static const auto art = engine::MakeArt("kick-target", TARGET, {100, 100});
    return art;
}
engine::VectorArtPtr Ball() {
    static const auto art = engine::MakeArt("kick-ball", BALL, {100, 100});
    return art;
}

}  // namespace game::kick_art
