#pragma once

namespace engine::detail {

// Counters that UI caches compare against, beside the transform layout version:
// what a hit test sees (enabled graphics, canvas orders, groups, masks) and what the
// layout pass reads (texts, layout settings).
inline unsigned long long& RaycastVersionRef() {
    static unsigned long long version = 1;
    return version;
}
inline unsigned long long& LayoutInputVersionRef() {
    static unsigned long long version = 1;
    return version;
}
inline void MarkRaycastDirty() { ++RaycastVersionRef(); }
inline void MarkLayoutDirty() { ++LayoutInputVersionRef(); }
inline unsigned long long RaycastVersion() { return RaycastVersionRef(); }
inline unsigned long long LayoutInputVersion() { return LayoutInputVersionRef(); }

}  // namespace engine::detail
