/*
 * Ties permission answers and audio updates to the early phase of a world's frames.
 */
#include "engine/device/PlatformPump.h"

#include "engine/core/World.h"
#include "engine/device/Permissions.h"
#include "engine/media/AudioBackend.h"

namespace engine {

Subscription InstallPlatformPump(World& world) {
    // The hook keeps a reference to world and must not run after world is gone.
    return world.AddFrameHook(FramePhase::EarlyUpdate, [&world] {
        Permissions::Instance().Poll();
        // Unscaled time keeps audio independent of the world's time scale.
        AudioBackend::Current().Update(world.clock().unscaledDeltaTime);
    });
}

}  // namespace engine
