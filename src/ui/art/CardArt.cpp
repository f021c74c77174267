/*
 * Holds the SVG texts of the card pictures and makes each into art on the first call of its
 * function, which then keeps returning the same pointer from a local static. Colours that vary by
 * card or state are slots; shadows and highlights are fixed black or white. The sizes given to
 * MakeArt match the viewBoxes and must stay so.
 */
#include "src/ui/art/CardArt.h"

namespace game::art {

namespace {

// The shading is black or white at part opacity, so it darkens or lightens whatever colour fills
// the shell. The mask comes after the shell, as its bars start on top of it.
constexpr const char* HELMET = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 160">
<path d="M30 96C26 46 66 12 116 12c44 0 72 30 74 72l2 22c0 8-6 14-14 14h-34l-10 26H86c-30 0-54-20-56-50z" fill="{{0}}"/>
<path d="M60 22c30-14 74-12 102 8" fill="none" stroke="{{1}}" stroke-width="12" stroke-linecap="round"/>
<path d="M40 104c10 24 28 38 50 40" fill="none" stroke="#000000" stroke-opacity="0.25" stroke-width="8"/>
<circle cx="104" cy="78" r="12" fill="#000000" fill-opacity="0.3"/>
<path d="M132 84h56M140 84v36M160 84v36M132 120h50" fill="none" stroke="{{1}}" stroke-width="8" stroke-linecap="round"/>
<path d="M70 34c18-10 40-12 58-6" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="6" stroke-linecap="round"/></svg>)svg";

// The white fades from 0.35 at the top left corner to nothing at 45%, rises to 0.12 at 55% and
// fades out again by the bottom right, which gives a strong glint and a weak one.
constexpr const char* SHEEN = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 280">
<defs><linearGradient id="s" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0" stop-color="#ffffff" stop-opacity="0.35"/>
<stop offset="0.45" stop-color="#ffffff" stop-opacity="0"/><stop offset="0.55" stop-color="#ffffff" stop-opacity="0.12"/>
<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient></defs>
<rect x="0" y="0" width="200" height="280" rx="6" fill="url(#s)"/></svg>)svg";

constexpr const char* STAR = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">
<path d="M32 4l8.2 17.6 19.3 2.3-14.2 13.2 3.7 19L32 46.6 15 56.1l3.7-19L4.5 23.9l19.3-2.3z" fill="{{0}}"/></svg>)svg";

// Drawn smaller than STAR because half of the 5-wide stroke falls outside the path: the tip at y 8
// is painted up to about 5.5, close to the filled star's 4, so the two marks look alike in size.
constexpr const char* STAR_OUTLINE = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">
<path d="M32 8l7 15 16.4 2-12 11.2 3.1 16.2L32 44.4l-14.5 8 3.1-16.2-12-11.2 16.4-2z" fill="none" stroke="{{0}}" stroke-width="5" stroke-linejoin="round"/></svg>)svg";

// The ball takes {{0}} and its laces {{1}}, so the laces show as long as the two colours differ.
// Its centre, 100 and 140, is half of the 200 x 280 box.
constexpr const char* CARD_ART_BACK = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 280">
<defs><pattern id="d" width="24" height="24" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">
<rect width="24" height="24" fill="{{1}}"/><path d="M0 0h24v24" fill="none" stroke="{{0}}" stroke-width="3"/></pattern></defs>
<rect x="0" y="0" width="200" height="280" fill="url(#d)"/>
<ellipse cx="100" cy="140" rx="46" ry="28" fill="{{0}}"/>
<path d="M76 140h48M88 132v16M100 132v16M112 132v16" fill="none" stroke="{{1}}" stroke-width="4" stroke-linecap="round"/></svg>)svg";

}  // namespace

engine::VectorArtPtr CardBackPattern() {
    static const auto art = engine::MakeArt("card-back", CARD_ART_BACK, {200, 280});
    return art;
}
engine::VectorArtPtr CardHelmet() {
    static const auto art = engine::MakeArt("card-helmet", HELMET, {200, 160});
    return art;
}
engine::VectorArtPtr CardSheen() {
    static const auto art = engine::MakeArt("card-sheen", SHEEN, {200, 280});
    return art;
}
engine::VectorArtPtr WishStar() {
    static const auto art = engine::MakeArt("wish-star", STAR, {64, 64});
    return art;
}
engine::VectorArtPtr WishStarOutline() {
    static const auto art = engine::MakeArt("wish-star-outline", STAR_OUTLINE, {64, 64});
    return art;
}

}  // namespace game::art
