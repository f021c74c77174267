#pragma once

#include "engine/core/Math.h"

namespace game {

// A swipe's direction; diagonals are sums of two directions.
enum class SwipeDirection {
    SWIPE_INVALID = -1,
    SWIPE_LEFT = 1,
    SWIPE_RIGHT = 2,
    SWIPE_TOP = 4,
    SWIPE_BOTTOM = 8,
    SWIPE_LEFT_TOP = 5,
    SWIPE_RIGHT_TOP = 6,
    SWIPE_LEFT_BOTTOM = 9,
    SWIPE_RIGHT_BOTTOM = 10,
};

// The direction from start to end, by eighths of the circle centred on the axes.
SwipeDirection GetSwipeDirection(engine::Vector2 start, engine::Vector2 end);

}  // namespace game
