#pragma once

#include "engine/core/Event.h"

namespace engine {

// The app going to the background and coming back: the window losing and regaining focus on
// the desktop, the harness in tests.
class AppLifecycle {
public:
    static AppLifecycle& Instance();

    bool IsPaused() const { return _paused; }
    // Raises onPause only when the state changes.
    void SetPaused(bool paused);

    // True on pausing, false on resuming.
    Event<bool> onPause;

private:
    bool _paused = false;
};

}  // namespace engine
