#pragma once

#include "engine/ui/ImageLook.h"

// The mystery-box game's own art (SVG text in MysteryArt.cpp); colour slots {{0}}, {{1}}.
namespace game::art {

// A closed box, 240 x 240: body {{0}}, lid and ribbon {{1}}, a question mark on its front.
engine::VectorArtPtr MysteryBox();
// The field from the 50-yard line to the goal line, 600 x 1600: turf {{0}}, yard lines {{1}}.
engine::VectorArtPtr YardField();
// A football seen from above, 120 x 80: leather {{0}}, laces {{1}}.
engine::VectorArtPtr Football();
// The fumble's burst, 200 x 200: {{0}} with a darker core {{1}}.
engine::VectorArtPtr FumbleBurst();

}  // namespace game::art
