#pragma once

#include "engine/core/Event.h"

namespace engine {

// Whether the device may dim and lock its screen when idle. Screens that must stay lit (a game
// in play) ask to keep it awake and release it when they go; the window follows the setting.
class ScreenSleep {
public:
    static ScreenSleep& Instance();

    // Requests nest: the screen may sleep again once every keep-awake is released.
    void KeepAwake();
    void Release();
    bool IsKeptAwake() const { return _holds > 0; }

    Event<bool> onChanged;  // true while kept awake

private:
    int _holds = 0;
};

}  // namespace engine
