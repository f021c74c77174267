/*
 * Works out the visible part of an object by intersecting the rectangles of the enabled masks on
 * it and above it.
 */
#include "engine/ui/Clipping.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

#include <algorithm>

namespace engine {

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    // Holding the far edge at or beyond x0 keeps the width from going negative: spans 0..10 and
    // 20..30 give x0 = 20, x1 = 20, width 0.
    const float x1 = std::max(x0, std::min(a.xMax(), b.xMax()));
    const float y1 = std::max(y0, std::min(a.yMax(), b.yMax()));
    return {x0, y0, x1 - x0, y1 - y0};
}

bool IsClipper(const GameObject& go) {
    for (const auto& c : go.components()) {
        if (auto* m = dynamic_cast<const Mask*>(c.get()); m && m->enabled()) return true;
        if (auto* m = dynamic_cast<const RectMask2D*>(c.get()); m && m->enabled()) return true;
    }
    return false;
}

std::optional<Rect> ClipRect(const GameObject& go) {
    std::optional<Rect> clip;
    for (const GameObject* node = &go; node; node = node->parent()) {
        if (!IsClipper(*node)) continue;
        const Rect r = node->transform().WorldRect();
        // The first mask found sets the rectangle and later ones shrink it. An empty optional
        // means no mask, unlike a zero-sized rectangle, which means nothing is visible.
        clip = clip ? Intersect(*clip, r) : r;
    }
    return clip;
}

}  // namespace engine
