#pragma once

#include "engine/ui/ImageLook.h"

// Kick-tac-toe's own vector art: the pitch, the goal with its net and nine cells, the target
// and the ball, and the kick marks' results.
namespace game::kick_art {

// A striped pitch with its lines, 100 x 115.
engine::VectorArtPtr Pitch();
// The goal seen from the kicker: posts, crossbar and a net split into the three rows of three
// cells, 320 x 320 (a unit of the field is 100).
engine::VectorArtPtr Goal();
// The target's ring and cross, 100 x 100, in {{0}}.
engine::VectorArtPtr Target();
// A football with its laces, 100 x 100.
engine::VectorArtPtr Ball();

}  // namespace game::kick_art
