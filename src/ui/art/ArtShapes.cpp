/*
 * Holds the shared vector pictures as SVG texts and hands them out through one function per
 * picture. The first call makes the art from its text, a name and a size, and keeps it in a local
 * static; later calls return the same pointer. The size given to MakeArt repeats the viewBox of
 * the text, so the two must change together. Shapes are painted in the order of the text, later
 * ones on top.
 */
#include "src/ui/art/Art.h"

namespace game::art {

namespace {

// Gradient coordinates are percentages: SDL2_image reads plain numbers there as pixels.
constexpr const char* COIN = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 96">
<defs><linearGradient id="f" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#ffe082"/>
<stop offset="1" stop-color="#f0a500"/></linearGradient></defs>
<circle cx="48" cy="48" r="46" fill="#b87400"/><circle cx="48" cy="46" r="42" fill="url(#f)"/>
<circle cx="48" cy="46" r="32" fill="none" stroke="#c98a00" stroke-width="4"/>
<path d="M48 24l6.5 13.5 14.5 2-10.5 10 2.5 14.5L48 57l-13 7 2.5-14.5-10.5-10 14.5-2z" fill="#fff3c4"/></svg>)svg";

// The stroke lies half on each side of radius 52: 12 wide, it covers 46 to 58 and stays inside the
// box's 60. LEVEL_DISC draws its track with the same radius and width, so change both together.
constexpr const char* XP_RING = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 120">
<circle cx="60" cy="60" r="52" fill="none" stroke="{{0}}" stroke-width="12"/></svg>)svg";

// The coloured disc of radius 19 covers the white one of 23, which leaves a rim 4 wide.
constexpr const char* BADGE = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48">
<circle cx="24" cy="24" r="23" fill="#ffffff"/><circle cx="24" cy="24" r="19" fill="{{0}}"/></svg>)svg";

// Three quarter arcs run clockwise from the top, at opacity 1, 0.55 and 0.2, over a faint full
// ring. The last quarter, from the left back to the top, shows that ring alone.
constexpr const char* SPINNER = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">
<circle cx="64" cy="64" r="52" fill="none" stroke="#ffffff" stroke-opacity="0.18" stroke-width="14"/>
<path d="M64 12A52 52 0 0 1 116 64" fill="none" stroke="{{0}}" stroke-width="14" stroke-linecap="round"/>
<path d="M116 64A52 52 0 0 1 64 116" fill="none" stroke="{{0}}" stroke-opacity="0.55" stroke-width="14"/>
<path d="M64 116A52 52 0 0 1 12 64" fill="none" stroke="{{0}}" stroke-opacity="0.2" stroke-width="14"/></svg>)svg";

// The corners must fit in the slice border of 32, or stretching would bend them: the fill's end at
// 1 + 30 = 31, and the thin light edge's at 3 + 28 = 31.
constexpr const char* GLOSS_PANEL = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 96">
<defs><linearGradient id="p" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="{{0}}"/>
<stop offset="1" stop-color="{{1}}"/></linearGradient></defs>
<rect x="1" y="1" width="94" height="94" rx="30" fill="url(#p)"/>
<rect x="3" y="3" width="90" height="90" rx="28" fill="none" stroke="#ffffff" stroke-opacity="0.12" stroke-width="2"/></svg>)svg";

// The dark shape ends at y 64 and the face at 60, so 4 units of shadow show below. The radius of
// 30 is half the face's height, which rounds the ends fully, and it equals the slice border. The
// highlight's corners end at 8 + 11 = 19, inside that border too.
constexpr const char* GLOSS_BUTTON = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 64">
<defs><linearGradient id="b" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="{{0}}"/>
<stop offset="1" stop-color="{{1}}"/></linearGradient></defs>
<rect x="0" y="2" width="96" height="62" rx="30" fill="#000000" fill-opacity="0.35"/>
<rect x="0" y="0" width="96" height="60" rx="30" fill="url(#b)"/>
<rect x="8" y="4" width="80" height="22" rx="11" fill="#ffffff" fill-opacity="0.22"/></svg>)svg";

// The rim is a whole shield, and the field painted over it leaves 8 units of it at the top and
// sides and 10 at the tip. Swapping the two paths would hide the field.
constexpr const char* SHIELD = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 120">
<path d="M50 2L96 16V56C96 86 76 106 50 118C24 106 4 86 4 56V16Z" fill="{{1}}"/>
<path d="M50 10L88 22V56C88 81 71 98 50 108C29 98 12 81 12 56V22Z" fill="{{0}}"/></svg>)svg";

// Star, ball and laces keep fixed colours, as there are no slots. The long lace runs along y 64,
// the ball's centre, so move them together.
constexpr const char* EMBLEM = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 160 120">
<path d="M80 4l18 36 40 6-29 28 7 40-36-19-36 19 7-40-29-28 40-6z" fill="#ffb81c"/>
<ellipse cx="80" cy="64" rx="46" ry="27" fill="#7a3b12" stroke="#ffffff" stroke-width="4"/>
<path d="M56 64H104M68 56V72M80 56V72M92 56V72" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/></svg>)svg";

// The stroke reaches 59 + 5 = 64, just the edge of the box; a wider one needs a smaller radius or
// it is cut off.
constexpr const char* AVATAR_FRAME = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">
<circle cx="64" cy="64" r="59" fill="none" stroke="{{0}}" stroke-width="10"/></svg>)svg";

constexpr const char* DOT = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<circle cx="12" cy="12" r="11" fill="{{0}}"/></svg>)svg";

// The track covers radii 46 to 58 and the disc ends at 40, so a gap of 6 stays open between them.
constexpr const char* LEVEL_DISC = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 120">
<circle cx="60" cy="60" r="52" fill="none" stroke="#ffffff" stroke-opacity="0.16" stroke-width="12"/>
<circle cx="60" cy="60" r="40" fill="{{0}}"/></svg>)svg";

}  // namespace

engine::VectorArtPtr Coin() {
    static const auto art = engine::MakeArt("coin", COIN, {96, 96});
    return art;
}
engine::VectorArtPtr XpRing() {
    static const auto art = engine::MakeArt("xp-ring", XP_RING, {120, 120});
    return art;
}
engine::VectorArtPtr Badge() {
    static const auto art = engine::MakeArt("badge", BADGE, {48, 48});
    return art;
}
engine::VectorArtPtr SpinnerRing() {
    static const auto art = engine::MakeArt("spinner", SPINNER, {128, 128});
    return art;
}
engine::VectorArtPtr GlossPanel() {
    static const auto art = engine::MakeArt("gloss-panel", GLOSS_PANEL, {96, 96});
    return art;
}
engine::VectorArtPtr GlossButton() {
    static const auto art = engine::MakeArt("gloss-button", GLOSS_BUTTON, {96, 64});
    return art;
}
engine::VectorArtPtr Shield() {
    static const auto art = engine::MakeArt("shield", SHIELD, {100, 120});
    return art;
}
engine::VectorArtPtr Emblem() {
    static const auto art = engine::MakeArt("emblem", EMBLEM, {160, 120});
    return art;
}
engine::VectorArtPtr AvatarFrame() {
    static const auto art = engine::MakeArt("avatar-frame", AVATAR_FRAME, {128, 128});
    return art;
}
engine::VectorArtPtr Dot() {
    static const auto art = engine::MakeArt("dot", DOT, {24, 24});
    return art;
}
engine::VectorArtPtr LevelDisc() {
    static const auto art = engine::MakeArt("level-disc", LEVEL_DISC, {120, 120});
    return art;
}

}  // namespace game::art
