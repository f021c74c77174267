/*
 * Tells sideways swipes from other drags by angle: (200, -50) gives about -14 degrees, which
 * becomes 346 and passes.
 */
#include "src/contest/grid/FlipSwipe.h"

#include <cmath>
#include <numbers>

namespace game {

bool FlipSwipe::Flips(float dx, float dy) {
    if (std::fabs(dx) <= MIN_DISTANCE) return false;
    double angle = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    if (angle < 0) angle += 360;
    return angle < 22.5 || angle >= 337.5 || (angle >= 157.5 && angle < 202.5);
}

}  // namespace game
