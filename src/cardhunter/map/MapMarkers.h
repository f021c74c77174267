#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {
class GameObject;
}

namespace game {

struct CardHunterPoints;

namespace mapglyph {
inline constexpr const char* Place = "\xee\x95\x9f";       // place
inline constexpr const char* Navigation = "\xee\x95\x9d";  // navigation
inline constexpr const char* Camera = "\xee\x90\x92";      // photo_camera
inline constexpr const char* Flash = "\xee\x8f\xa7";       // flash_on
}  // namespace mapglyph

// A venue's marker standing at a place in map units: the touch target "Map_Card" with its card
// "Map_Card/Card", the venue's name and its countdown below.
engine::GameObject& BuildVenueMarker(engine::GameObject& parent, const CardHunterPoints& venue, engine::Vector2 ground);
// An instant card's marker named by the card's id: "Map_Card" to touch, with its card.
engine::GameObject& BuildInstantMarker(engine::GameObject& parent, const std::string& id, engine::Vector2 ground);
// The marker's card pops up from nothing.
void PlayPopUp(engine::GameObject& marker);

}  // namespace game
