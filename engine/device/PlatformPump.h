#pragma once

#include "engine/core/Event.h"

namespace engine {

class World;

// The platform's own per-frame work: permission answers and delayed sounds. Installed once
// per world by whoever runs its frames (the harness, the window loop).
[[nodiscard]] Subscription InstallPlatformPump(World& world);

}  // namespace engine
