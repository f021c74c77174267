#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Placement of an object inside its parent's rectangle: anchors, pivot, anchored position,
// size delta, scale and z rotation. World rectangles are in screen pixels, origin bottom-left.
class RectTransform : public Component {
public:
    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    Vector3 localScale() const { return _localScale; }
    float localRotationZ() const { return _rotationZ; }
    float localZ() const { return _localZ; }

    void SetAnchorMin(Vector2 v) { _anchorMin = v; Touch(); }
    void SetAnchorMax(Vector2 v) { _anchorMax = v; Touch(); }
    void SetAnchors(Vector2 min, Vector2 max) { _anchorMin = min; _anchorMax = max; Touch(); }
    void SetPivot(Vector2 v) { _pivot = v; Touch(); }
    void SetAnchoredPosition(Vector2 v) { _anchoredPosition = v; Touch(); }
    void SetSizeDelta(Vector2 v) { _sizeDelta = v; Touch(); }
    void SetLocalScale(Vector3 v) { _localScale = v; Touch(); }
    void SetLocalRotationZ(float degrees) { _rotationZ = degrees; Touch(); }
    // Width and height along the anchors: the size delta plus the anchors' span of the parent.
    void SetSizeWithCurrentAnchors(Vector2 size);

    // The own rectangle in local space, relative to the pivot.
    Rect rect() const;
    Vector2 size() const;
    // Pivot position in the parent's local space (relative to the parent's pivot).
    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p);
    // Pivot position in screen space.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Vector2 lossyScale() const;
    Rect WorldRect() const;
    // Converts a screen point into this rectangle's local space (relative to the pivot).
    Vector2 ScreenToLocal(Vector2 screen) const;

    void CopyLayoutFrom(const RectTransform& other) {
        _anchorMin = other._anchorMin; _anchorMax = other._anchorMax; _pivot = other._pivot;
        _anchoredPosition = other._anchoredPosition; _sizeDelta = other._sizeDelta;
        _localScale = other._localScale; _rotationZ = other._rotationZ; _localZ = other._localZ;
        Touch();
    }

    // Bumped by every change of any transform or of the hierarchy; caches compare against it.
    static void Touch();
    static unsigned long long LayoutVersion();
    // A change of the hierarchy (parents, sibling order, active flags) bumps both versions.
    static void TouchHierarchy();
    static unsigned long long HierarchyVersion();

private:
    struct Cache {
        unsigned long long version = 0;
        Rect parentRect;        // the parent's own rect in its local space
        Vector2 parentPivotWorld;
        Vector2 parentScale{1, 1};
        Vector2 size;
        Vector2 pivotWorld;
        Vector2 scale{1, 1};
    };
    const Cache& Layout() const;
    Vector2 AnchorReference(const Cache& c) const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{};
    Vector2 _sizeDelta{100, 100};
    Vector3 _localScale{1, 1, 1};
    float _rotationZ = 0;
    float _localZ = 0;
    mutable Cache _cache;
};

}  // namespace engine
