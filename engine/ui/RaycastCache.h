#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {
class GameObject;
class RectTransform;
}

namespace engine::detail {

// Every graphic the pointer can hit, top-most first, with its screen and clip rectangles.
// The targets are collected once per change of the hierarchy or the hit-test settings;
// a change of layout alone only measures their rectangles again.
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
        int mask = -1;  // index into _masks of the innermost mask around it
        bool Hit(Vector2 p) const { return rect.Contains(p) && (!clipped || clip.Contains(p)); }
    };
    // A mask's rectangle, clipped by the masks around it; outer masks come first.
    struct MaskClip {
        const RectTransform* transform = nullptr;
        int outer = -1;
        Rect clip;
    };
    const std::vector<Target>& Targets();
    void Rebuild();
    void Measure();

    unsigned long long _worldId = 0;
    unsigned long long _hierarchyVersion = 0;
    unsigned long long _layoutVersion = 0;
    unsigned long long _raycastVersion = 0;
    std::vector<Target> _targets;
    std::vector<MaskClip> _masks;
};

}  // namespace engine::detail
