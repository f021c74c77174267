#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace engine::detail {

// Every graphic the pointer can hit, top-most first, with its screen and clip rectangles.
// Collected once per change of the layout, the hierarchy or the hit-test settings.
class RaycastCache {
public:
    GameObject* Top(Vector2 screen);
    std::vector<GameObject*> All(Vector2 screen);

private:
    struct Target {
        Rect rect;
        Rect clip;
        bool clipped = false;
        GameObject* object = nullptr;
        bool Hit(Vector2 p) const { return rect.Contains(p) && (!clipped || clip.Contains(p)); }
    };
    const std::vector<Target>& Targets();
    void Rebuild();

    unsigned long long _worldId = 0;
    unsigned long long _layoutVersion = 0;
    unsigned long long _raycastVersion = 0;
    std::vector<Target> _targets;
};

}  // namespace engine::detail
