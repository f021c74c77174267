/*
 * Turns the line between two points into one of eight directions by taking its angle and finding
 * the 45-degree sector it falls in.
 */
#include "src/ui/SwipeDirection.h"

#include <cmath>

namespace game {

SwipeDirection GetSwipeDirection(engine::Vector2 start, engine::Vector2 end) {
    const double dx = static_cast<double>(end.x) - start.x;
    const double dy = static_cast<double>(end.y) - start.y;
    double angle = std::atan2(dy, dx) * 180.0 / M_PI;
    if (!std::isfinite(angle)) return SwipeDirection::SWIPE_INVALID;
    // atan2 gives -180 to 180, and the sectors need 0 to 360. From (0, 0) to (10, -10) the angle
    // is -45, becomes 315 and reads as SWIPE_RIGHT_BOTTOM.
    if (angle < 0) angle += 360;
    if (angle >= 337.5 || angle < 22.5) return SwipeDirection::SWIPE_RIGHT;
    if (angle < 67.5) return SwipeDirection::SWIPE_RIGHT_TOP;
    if (angle < 112.5) return SwipeDirection::SWIPE_TOP;
    if (angle < 157.5) return SwipeDirection::SWIPE_LEFT_TOP;
    if (angle < 202.5) return SwipeDirection::SWIPE_LEFT;
    if (angle < 247.5) return SwipeDirection::SWIPE_LEFT_BOTTOM;
    if (angle < 292.5) return SwipeDirection::SWIPE_BOTTOM;
    if (angle < 337.5) return SwipeDirection::SWIPE_RIGHT_BOTTOM;
    return SwipeDirection::SWIPE_INVALID;
}

}  // namespace game
