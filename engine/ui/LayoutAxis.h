#pragma once

#include "engine/core/Math.h"

namespace engine {

// A vector's component along a layout axis: 0 is x, 1 is y.
inline float& AxisOf(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float AxisOf(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace engine
