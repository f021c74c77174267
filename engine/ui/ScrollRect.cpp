/*
 * Moves a content rectangle within a view by drag, wheel, glide and spring. The drag handlers
 * place the content from the positions saved in OnBeginDrag, while LateUpdate measures the
 * velocity of that movement and, after release, spends it on gliding or springing back.
 * CalculateOffset is the shared edge test, and it works in the view's local space through
 * ViewBounds and ContentBounds. Pending layout is rebuilt before positions are read in
 * OnBeginDrag, LateUpdate and the normalized setter, so that they see current sizes.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutAxis.h"
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// How far content dragged past an edge by overStretching moves: less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Approaches viewSize but never passes it: in a view of 100, a pull of 100 gives (1 - 1/1.55)
    // * 100, about 35.5.
    const float pulled = (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -pulled : pulled;
}

// A critically damped spring from current towards target over about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) without calling it: for x = 1 it gives 1/2.715, about 0.368.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0) == (output > target)) {  // overshot
        output = target;
        velocity = 0;
    }
    return output;
}

}  // namespace

RectTransform& ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.get()) return *v;
    return transform();
}

// The view's own rectangle in its local space.
ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect r = ViewRect().rect();
    return {{r.x, r.y}, {r.xMax(), r.yMax()}};
}

// The content's rectangle in the view's local space, grown to the view's size where it
// is smaller (about the content's pivot), so small content rests at its pivot side.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* c = content.get();
    if (!c) return {};
    const RectTransform& view = ViewRect();
    const Rect world = c->WorldRect();
    Bounds b{view.ScreenToLocal({world.x, world.y}), view.ScreenToLocal({world.xMax(), world.yMax()})};
    const Vector2 viewSize = ViewBounds().size();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = AxisOf(viewSize, axis) - AxisOf(b.size(), axis);
        if (excess <= 0) continue;
        // Pivot 0.5 grows both sides alike, 1 only the low side. Content at 60..100 with pivot 1
        // in a view of 0..100 has an excess of 60, so its center moves from 80 to 50 and it
        // becomes 0..100.
        const float center = (AxisOf(b.min, axis) + AxisOf(b.max, axis)) / 2 - excess * (AxisOf(c->pivot(), axis) - 0.5f);
        AxisOf(b.min, axis) = center - AxisOf(viewSize, axis) / 2;
        AxisOf(b.max, axis) = center + AxisOf(viewSize, axis) / 2;
    }
    return b;
}

// The move that brings content, shifted by delta, back inside the view; zero when inside.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    const Bounds view = ViewBounds(), b = ContentBounds();
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        // Negative when a gap opens at the low edge, as maxOffset is positive for a gap at the
        // high edge. With the view at 0..100 and content at 0..300, a delta of 20 gives -20, the
        // move that closes the gap.
        const float minOffset = AxisOf(view.min, axis) - (AxisOf(b.min, axis) + AxisOf(delta, axis));
        const float maxOffset = AxisOf(view.max, axis) - (AxisOf(b.max, axis) + AxisOf(delta, axis));
        // Should both edges show a gap, the left one wins here and the top one below, the sides
        // where reading starts.
        if (axis == 0) AxisOf(offset, axis) = minOffset < -0.001f ? minOffset : (maxOffset > 0.001f ? maxOffset : 0);
        else AxisOf(offset, axis) = maxOffset > 0.001f ? maxOffset : (minOffset < -0.001f ? minOffset : 0);
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    // Checked after the locked axes are restored, so a bad number on a locked axis does no harm,
    // while one on a free axis drops the whole move.
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    if (!(position == current)) c->SetAnchoredPosition(position);
}

float ScrollRect::NormalizedPosition(int axis) const {
    if (!content) return 0;
    const Bounds view = ViewBounds(), b = ContentBounds();
    const float hidden = AxisOf(b.size(), axis) - AxisOf(view.size(), axis);
    // With nothing to scroll there is no fraction to compute, so the answer is one of the two
    // ends.
    if (hidden <= 0.001f) return AxisOf(view.min, axis) > AxisOf(b.min, axis) + 0.001f ? 1.0f : 0.0f;
    // Not clamped, so content pulled past an edge reads below 0 or above 1. With the view at
    // 0..100 and content at -50..250, this is 50 / 200 = 0.25.
    return (AxisOf(view.min, axis) - AxisOf(b.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c || !std::isfinite(value)) return;
    LayoutRebuilder::RebuildDirty();
    const Bounds view = ViewBounds(), b = ContentBounds();
    const float hidden = AxisOf(b.size(), axis) - AxisOf(view.size(), axis);
    // The inverse of NormalizedPosition: with 200 hidden and the content's low edge on the view's,
    // 0.25 moves it by -50. Neither the range of value nor the horizontal and vertical flags are
    // checked here.
    const float delta = AxisOf(view.min, axis) - value * hidden - AxisOf(b.min, axis);
    if (std::fabs(delta) <= 0.01f) return;
    Vector2 position = c->anchoredPosition();
    AxisOf(position, axis) += delta;
    c->SetAnchoredPosition(position);
    // Stops a glide on this axis from carrying the content away from the place just set.
    AxisOf(_motion.value.velocity, axis) = 0;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { StopMovement(); }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* c = content.get();
    if (!c) return;
    LayoutRebuilder::RebuildDirty();
    auto& m = _motion.value;
    // OnDrag measures from these two starting points each time, so rounding and edge resistance do
    // not build up over a drag.
    m.pointerStart = ViewRect().ScreenToLocal(eventData.position);
    m.contentStart = c->anchoredPosition();
    m.dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* c = content.get();
    auto& m = _motion.value;
    if (!c || !m.dragging) return;
    const Vector2 pointer = ViewRect().ScreenToLocal(eventData.position);
    Vector2 position = m.contentStart + (pointer - m.pointerStart);
    const Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    // Now exactly at the edge if the drag went past it. Elastic then gives part of the excess
    // back: 100 too far in a view of 100 ends about 35.5 past the edge.
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().size();
        for (int axis = 0; axis < 2; ++axis)
            if (AxisOf(offset, axis) != 0) AxisOf(position, axis) -= RubberDelta(AxisOf(offset, axis), AxisOf(viewSize, axis));
    }
    SetContentPosition(position);
}

// The velocity is kept, which is what lets LateUpdate carry on the movement.
void ScrollRect::OnEndDrag(PointerEventData&) { _motion.value.dragging = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* c = content.get();
    if (!c) return;
    // The sign of y is turned so that a positive wheel step lowers the content and shows more of
    // its upper part.
    Vector2 delta{eventData.scrollDelta.x, -eventData.scrollDelta.y};
    // A list that scrolls one way also obeys the other wheel axis when that is the stronger: a
    // scrollDelta of {3, 1} becomes {0, 3} in a vertical list.
    if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta = {0, delta.x};
    if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta = {delta.y, 0};
    Vector2 position = c->anchoredPosition() + delta * scrollSensitivity;
    // Only Clamped stops at the edge here; an Elastic list may overshoot and is drawn back by
    // LateUpdate.
    if (movementType == MovementType::Clamped) position = position + CalculateOffset(position - c->anchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::OnDisable() {
    // Without this a list disabled in mid-drag would still count as held when enabled again, and
    // LateUpdate would neither glide nor spring.
    _motion.value.dragging = false;
    StopMovement();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    LayoutRebuilder::RebuildDirty();
    auto& m = _motion.value;
    const float dt = World::Current().clock().unscaledDeltaTime;
    const Vector2 offset = CalculateOffset({});
    if (dt > 0 && !m.dragging && (!(offset == Vector2{}) || !(m.velocity == Vector2{}))) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = AxisOf(m.velocity, axis);
            if (!std::isfinite(v)) v = 0;
            if (movementType == MovementType::Elastic && AxisOf(offset, axis) != 0) {
                const float p = AxisOf(position, axis);
                // The velocity left from the drag feeds the spring, so content thrown past an edge
                // slows and returns without a jump.
                AxisOf(position, axis) = SmoothDamp(p, p + AxisOf(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // Raising to dt makes the slowdown independent of the frame rate: at 0.135, a
                // speed of 1000 is 135 after one second, however many frames that took.
                v *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
                if (std::fabs(v) < 1) v = 0;
                AxisOf(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position = position + CalculateOffset(position - c->anchoredPosition());
        SetContentPosition(position);
    }
    if (m.dragging && inertia && dt > 0) {
        // previousPosition still holds the last frame's place, so this must come before
        // UpdatePrevious.
        const Vector2 measured = (c->anchoredPosition() - m.previousPosition) / dt;
        // Blends over several frames, so one uneven frame before release does not decide the
        // throw. At 60 frames per second a sixth of the new measure is taken; from 0.1 seconds up,
        // all of it.
        const float t = std::min(1.0f, dt * 10);
        m.velocity = m.velocity + (measured - m.velocity) * t;
    }
    if (!(ViewBounds() == m.previousView) || !(ContentBounds() == m.previousContent) ||
        !(c->anchoredPosition() == m.previousPosition)) {
        // Stored before the event is raised, so a handler that moves the content causes a fresh
        // notification on the next update.
        UpdatePrevious();
        onValueChanged.Raise(normalizedPosition());
    }
}

void ScrollRect::UpdatePrevious() {
    auto& m = _motion.value;
    m.previousView = ViewBounds();
    m.previousContent = ContentBounds();
    if (RectTransform* c = content.get()) m.previousPosition = c->anchoredPosition();
}

}  // namespace engine
