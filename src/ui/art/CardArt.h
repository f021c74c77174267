#pragma once

#include "engine/ui/ImageLook.h"

// The art of the generated card face, drawn where a card has no picture yet or its picture
// does not load (SVG text in CardArt.cpp). Slots as in Art.h.
namespace game::art {

// A football helmet in profile, 200 x 160: shell {{0}}, stripe and face mask {{1}}.
engine::VectorArtPtr CardHelmet();
// A soft diagonal sheen, 200 x 280, white fading out: laid over a face it reads as card stock.
engine::VectorArtPtr CardSheen();
// A five-pointed star, 64 x 64: {{0}} filled; the wish-list mark.
engine::VectorArtPtr WishStar();
// The same star as an outline of {{0}}: not on the wish list.
engine::VectorArtPtr WishStarOutline();
// The reverse of a card, 200 x 280: a diamond lattice in {{0}} over {{1}}, with a football at
// its centre.
engine::VectorArtPtr CardBackPattern();

// Icon glyphs of the card views (FontRole::Icon), as UTF-8 texts.
namespace glyph {
inline constexpr const char* Video = "\xee\x80\xb8";       // play_circle_filled
inline constexpr const char* Vault = "\xee\x8c\xaa";       // security
inline constexpr const char* Showcase = "\xee\xa3\xb4";    // visibility
inline constexpr const char* Flip = "\xee\x8f\xa8";        // flip
inline constexpr const char* New = "\xee\x81\x9e";         // fiber_new
inline constexpr const char* Auction = "\xee\xa4\x8e";     // gavel
inline constexpr const char* Cart = "\xee\xa3\x8c";        // shopping_cart
inline constexpr const char* Contest = "\xee\xa8\xa3";     // emoji_events
inline constexpr const char* Captain = "\xee\xa0\xb8";     // star
inline constexpr const char* Trade = "\xee\xa3\x94";       // swap_horiz
inline constexpr const char* Check = "\xee\x97\x8a";       // check
inline constexpr const char* Lock = "\xee\xa2\x97";        // lock
}  // namespace glyph

}  // namespace game::art
