#pragma once

#include "engine/tasks/Task.h"

#include <functional>

namespace game {

class HelperMethods {
public:
    // A task that waits Seconds of game time (standing still while the game is paused) and
    // then calls CallBack once; started by the caller, it stops with its owner. The wait is
    // at least one frame, so 0 (or a negative or NaN delay) calls back on the next frame.
    static engine::Task CallAfter(float Seconds, std::function<void()> CallBack);
};

}  // namespace game
