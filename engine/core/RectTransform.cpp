/*
 * Works out sizes and positions from anchors, pivot and scale when they are asked for, and caches
 * the result in each transform. One shared version number decides whether a cache is current, so a
 * single Touch makes all caches stale without walking the tree. Layout brings the parent up to
 * date before itself, and the getters and position setters build on it.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
unsigned long long g_layoutVersion = 1;
unsigned long long g_hierarchyVersion = 1;
}

void RectTransform::Touch() { ++g_layoutVersion; }
unsigned long long RectTransform::LayoutVersion() { return g_layoutVersion; }
// Raises the layout version too, because a new parent means a new parent rectangle.
void RectTransform::TouchHierarchy() {
    ++g_hierarchyVersion;
    ++g_layoutVersion;
}
unsigned long long RectTransform::HierarchyVersion() { return g_hierarchyVersion; }

const RectTransform::Cache& RectTransform::Layout() const {
    if (_cache.version == g_layoutVersion) return _cache;
    Cache c;
    const GameObject* parent = gameObject().parent();
    if (parent) {
        const RectTransform& p = parent->transform();
        // The recursion refreshes the parent's cache first, so the rect() call below finds it
        // current.
        const Cache& pc = p.Layout();
        c.parentRect = p.rect();
        c.parentPivotWorld = pc.pivotWorld;
        c.parentScale = pc.scale;
    } else {
        // A root sits in the screen, whose own rect starts at its bottom-left corner.
        const Vector2 screen = World::Current().ScreenSize();
        c.parentRect = {0, 0, screen.x, screen.y};
    }
    const float spanX = (_anchorMax.x - _anchorMin.x) * c.parentRect.width;
    const float spanY = (_anchorMax.y - _anchorMin.y) * c.parentRect.height;
    // With anchors 0 and 1 in a parent 800 wide, the span is 800 and a size delta of -20 gives
    // 780. With equal anchors the span is 0 and the delta is the size itself.
    c.size = {spanX + _sizeDelta.x, spanY + _sizeDelta.y};
    const Vector2 local = AnchorReference(c) + _anchoredPosition;
    c.pivotWorld = {c.parentPivotWorld.x + local.x * c.parentScale.x, c.parentPivotWorld.y + local.y * c.parentScale.y};
    c.scale = {c.parentScale.x * _localScale.x, c.parentScale.y * _localScale.y};
    c.version = g_layoutVersion;
    _cache = c;
    return _cache;
}

// Finds the point between the anchors that the pivot picks, in the parent's local space. For a
// parent running from -400 to 400, anchors 0 and 1 with pivot 0.5 give 0.
Vector2 RectTransform::AnchorReference(const Cache& c) const {
    const Rect& p = c.parentRect;
    const float x0 = p.x + _anchorMin.x * p.width, x1 = p.x + _anchorMax.x * p.width;
    const float y0 = p.y + _anchorMin.y * p.height, y1 = p.y + _anchorMax.y * p.height;
    return {x0 + (x1 - x0) * _pivot.x, y0 + (y1 - y0) * _pivot.y};
}

// Reverses the size formula in Layout: for a width of 300 over a span of 200, the delta becomes
// 100.
void RectTransform::SetSizeWithCurrentAnchors(Vector2 size) {
    const Cache& c = Layout();
    const float spanX = (_anchorMax.x - _anchorMin.x) * c.parentRect.width;
    const float spanY = (_anchorMax.y - _anchorMin.y) * c.parentRect.height;
    SetSizeDelta({size.x - spanX, size.y - spanY});
}

// Local space has its origin at the pivot, so a width of 100 with pivot 0.5 starts at -50.
Rect RectTransform::rect() const {
    const Vector2 s = Layout().size;
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::size() const { return Layout().size; }

Vector3 RectTransform::localPosition() const {
    const Vector2 p = AnchorReference(Layout()) + _anchoredPosition;
    return {p.x, p.y, _localZ};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    _anchoredPosition = Vector2{p.x, p.y} - AnchorReference(Layout());
    _localZ = p.z;
    Touch();
}

Vector3 RectTransform::position() const {
    const Vector2 p = Layout().pivotWorld;
    return {p.x, p.y, _localZ};
}

// Undoes the parent's offset and scale. A zero scale is replaced by 1 to avoid dividing by zero,
// and z is taken as local depth unchanged.
void RectTransform::SetPosition(Vector3 p) {
    const Cache& c = Layout();
    const float sx = c.parentScale.x == 0 ? 1 : c.parentScale.x;
    const float sy = c.parentScale.y == 0 ? 1 : c.parentScale.y;
    SetLocalPosition({(p.x - c.parentPivotWorld.x) / sx, (p.y - c.parentPivotWorld.y) / sy, p.z});
}

Vector2 RectTransform::lossyScale() const { return Layout().scale; }

Rect RectTransform::WorldRect() const {
    const Cache& c = Layout();
    const float w = c.size.x * c.scale.x, h = c.size.y * c.scale.y;
    Rect r{c.pivotWorld.x - _pivot.x * w, c.pivotWorld.y - _pivot.y * h, w, h};
    // A negative scale gives a negative width: x 100 with width -50 becomes x 50 with width 50.
    // Rect's tests need this form.
    if (r.width < 0) { r.x += r.width; r.width = -r.width; }
    if (r.height < 0) { r.y += r.height; r.height = -r.height; }
    return r;
}

// The result is measured from the pivot in unscaled units, so it can be compared with rect().
Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
    const Cache& c = Layout();
    const float sx = c.scale.x == 0 ? 1 : c.scale.x;
    const float sy = c.scale.y == 0 ? 1 : c.scale.y;
    return {(screen.x - c.pivotWorld.x) / sx, (screen.y - c.pivotWorld.y) / sy};
}

}  // namespace engine
