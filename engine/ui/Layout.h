#pragma once

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace engine {

// A placement inside the parent, as templates write it: anchors, pivot, anchored position
// and size delta of a RectTransform.
struct Layout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position{};
    Vector2 size{100, 100};
};

inline void ApplyLayout(RectTransform& rt, const Layout& layout) {
    rt.SetAnchors(layout.anchorMin, layout.anchorMax);
    rt.SetPivot(layout.pivot);
    rt.SetAnchoredPosition(layout.position);
    rt.SetSizeDelta(layout.size);
}

// Fills the parent.
inline Layout Stretch() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }
// A full-width band of the given height along the parent's top edge.
inline Layout TopBand(float height) { return {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, height}}; }
// A full-width band of the given height along the parent's bottom edge.
inline Layout BottomBand(float height) { return {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, height}}; }
// Fills the parent below its top offset pixels (the rest under a TopBand of that height).
inline Layout BelowTop(float offset) { return {{0, 0}, {1, 1}, {0.5f, 1}, {0, -offset}, {0, -offset}}; }
// A fixed size at the parent's centre.
inline Layout Centered(float width, float height) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {width, height}}; }
inline Layout Anchored(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
    return {anchorMin, anchorMax, pivot, position, size};
}

}  // namespace engine
