#pragma once

namespace game {

// The grid's flip gesture: a drag whose direction lies within 22.5 degrees of the horizontal
// (either way) and that moved more than 100 units sideways.
struct FlipSwipe {
    static constexpr float MIN_DISTANCE = 100;
    // dx, dy: the drag's end minus its start.
    static bool Flips(float dx, float dy);
};

}  // namespace game
