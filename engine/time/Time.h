/*
 * Reads go straight to the clock of whichever world is current at the call; nothing is cached
 * here.
 */
#pragma once

#include "engine/core/World.h"

namespace engine {

// Static access to the current world's frame clock.
struct Time {
    static float deltaTime() { return World::Current().clock().deltaTime; }
    static float unscaledDeltaTime() { return World::Current().clock().unscaledDeltaTime; }
    // The clock adds up in double; the narrowing to float loses fine steps as the run grows long.
    static float time() { return static_cast<float>(World::Current().clock().time); }
    static float unscaledTime() { return static_cast<float>(World::Current().clock().unscaledTime); }
    static float realtimeSinceStartup() { return unscaledTime(); }
    static float timeScale() { return World::Current().clock().timeScale; }
    // A negative scale is stored as 0, so it pauses game time instead of turning it back.
    static void SetTimeScale(float scale) { World::Current().clock().timeScale = scale < 0 ? 0 : scale; }
    static long long frameCount() { return World::Current().clock().frameCount; }
};

}  // namespace engine
