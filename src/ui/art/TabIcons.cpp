/*
 * Builds the tab pictures from bare SVG shapes. Each public function hands its shapes to TabArt on
 * the first call, which wraps them in one common frame so that the icons share size and place, and
 * a local static keeps the result for later calls.
 */
#include "src/ui/art/TabIcons.h"

#include <string>

namespace game::art {

namespace {

// Only shapes, with no svg element: TabArt adds it. White takes on the image's tint unchanged.
constexpr const char* HOME = R"svg(<path d="M32 6L4 30h8v26h15V40h10v16h15V30h8z" fill="#ffffff"/>)svg";

constexpr const char* STORE = R"svg(<path d="M8 8h48l4 16H4z" fill="#ffffff"/><path d="M10 28h44v28H38V40H26v16H10z" fill="#ffffff"/>)svg";

// The rear card is painted first and turned 12 degrees anticlockwise about its own centre: 6 + 30
// / 2 = 21 and 12 + 42 / 2 = 33.
constexpr const char* ALBUM = R"svg(<rect x="6" y="12" width="30" height="42" rx="5" fill="#ffffff" fill-opacity="0.55" transform="rotate(-12 21 33)"/>
<rect x="24" y="8" width="32" height="46" rx="5" fill="#ffffff"/>)svg";

constexpr const char* SOCIAL = R"svg(<circle cx="22" cy="20" r="10" fill="#ffffff"/><circle cx="44" cy="22" r="8" fill="#ffffff" fill-opacity="0.7"/>
<path d="M4 54c0-12 8-20 18-20s18 8 18 20z" fill="#ffffff"/>
<path d="M38 54c0-8-2-14-6-18 3-2 7-3 12-3 9 0 16 8 16 21z" fill="#ffffff" fill-opacity="0.7"/>)svg";

// The dark bars are painted on the sheet, not cut out, so the background does not show through
// them.
constexpr const char* NEWS = R"svg(<rect x="6" y="10" width="52" height="44" rx="6" fill="#ffffff"/>
<rect x="12" y="16" width="18" height="14" fill="#16233d"/><rect x="34" y="16" width="18" height="4" fill="#16233d"/>
<rect x="34" y="24" width="18" height="4" fill="#16233d"/><rect x="12" y="36" width="40" height="4" fill="#16233d"/>
<rect x="12" y="44" width="40" height="4" fill="#16233d"/>)svg";

// The picture sits in the upper part of a tab-shaped frame, leaving the lower part to the label.
engine::VectorArtPtr TabArt(const char* name, const char* shapes) {
    // A 64 x 64 drawing becomes 72 wide at scale 1.125, and the shift of 64 leaves 64 on either
    // side of the 200. It runs from y 12 to 84 of the 176.
    std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 176"><g transform="translate(64 12) scale(1.125)">)svg";
    svg += shapes;
    svg += "</g></svg>";
    return engine::MakeArt(name, std::move(svg), {200, 176});
}

}  // namespace

engine::VectorArtPtr HomeIcon() {
    static const auto art = TabArt("tab-home", HOME);
    return art;
}
engine::VectorArtPtr StoreIcon() {
    static const auto art = TabArt("tab-store", STORE);
    return art;
}
engine::VectorArtPtr AlbumIcon() {
    static const auto art = TabArt("tab-album", ALBUM);
    return art;
}
engine::VectorArtPtr SocialIcon() {
    static const auto art = TabArt("tab-social", SOCIAL);
    return art;
}
engine::VectorArtPtr NewsIcon() {
    static const auto art = TabArt("tab-news", NEWS);
    return art;
}

}  // namespace game::art
