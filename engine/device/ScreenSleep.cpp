/*
 * Counts keep-awake requests and raises the event only for the first hold and the last release.
 */
#include "engine/device/ScreenSleep.h"

namespace engine {

ScreenSleep& ScreenSleep::Instance() {
    static ScreenSleep instance;
    return instance;
}

void ScreenSleep::KeepAwake() {
    if (++_holds == 1) onChanged.Raise(true);
}

void ScreenSleep::Release() {
    // A Release without a hold is ignored, so the count cannot go negative.
    if (_holds == 0) return;
    if (--_holds == 0) onChanged.Raise(false);
}

}  // namespace engine
