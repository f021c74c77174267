/*
 * Stores the shared pause state before telling listeners, so IsPaused already agrees with the
 * event.
 */
#include "engine/device/AppLifecycle.h"

namespace engine {

AppLifecycle& AppLifecycle::Instance() {
    static AppLifecycle lifecycle;
    return lifecycle;
}

void AppLifecycle::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    onPause.Raise(paused);
}

}  // namespace engine
