#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

// The outline of a radially filled square: fillAmount of a full turn, clockwise from the
// middle of the edge named by origin (0 bottom, 1 right, 2 top, 3 left), as Image defines it.
// Points are in 0..1 of the rectangle with y upwards; the first is the centre, the rest
// run around the fan's rim. Empty when nothing shows.
std::vector<Vector2> RadialFillFan(float fillAmount, int origin);

// The outline of a rounded rectangle as a fan in the same space: the centre, then the rim
// counter-clockwise. rx and ry are the corner radius as fractions of the width and height.
std::vector<Vector2> RoundedFan(float rx, float ry);

}  // namespace engine
