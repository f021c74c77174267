/*
 * Turns two-finger pinches and wheel steps into a new scale for a target. Both paths end in Apply,
 * which either sets the clamped scale or runs an action at a bound.
 */
#include "src/collection/bigcard/Zoom.h"

#include "src/base/FeatureRegistry.h"
#include "src/collection/bigcard/PinchTouches.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

float Distance(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

engine::Vector2 Minus(engine::Vector2 a, engine::Vector2 b) { return {a.x - b.x, a.y - b.y}; }

}  // namespace

engine::Vector2 Zoom::PinchScale(engine::Vector2 current, const Touch& a, const Touch& b, float zoomSpeed,
                                 float deltaTime) {
    // Subtracting each touch's movement gives its previous position. If the distance grows from
    // 100 to 120, delta is -20; with speed 0.5 and a frame of 0.02 seconds the scale rises by 0.2.
    const float before = Distance(Minus(a.position, a.deltaPosition), Minus(b.position, b.deltaPosition));
    const float delta = before - Distance(a.position, b.position);
    return {current.x - delta * zoomSpeed * deltaTime, current.y - delta * zoomSpeed * deltaTime};
}

void Zoom::Update() {
    const PinchTouches* touches = Offered<PinchTouches>();
    const std::vector<Touch> now = touches ? touches->Touches() : std::vector<Touch>{};
    if (now.size() != 2) {
        if (scroll) scroll->SetEnabled(true);
        return;
    }
    if (scroll) scroll->SetEnabled(false);
    if (!Target) return;
    const engine::Vector3 s = Target->localScale();
    Apply(PinchScale({s.x, s.y}, now[0], now[1], ZOOM_SPEED, engine::Time::deltaTime()));
}

void Zoom::OnScroll(engine::PointerEventData& eventData) {
    if (!Target) return;
    const engine::Vector3 s = Target->localScale();
    const float step = eventData.scrollDelta.y > 0 ? WHEEL_STEP : -WHEEL_STEP;
    Apply({s.x + step, s.y + step});
}

// Target is used unchecked, so callers test it first. Only x decides whether a bound is reached.
// An action, if set, runs instead of the change and the scale stays as it was; without one the
// scale is clamped.
void Zoom::Apply(engine::Vector2 scale) {
    if (scale.x >= maxScale.x && zoomout) return zoomout();
    if (scale.x <= minScale.x && zoomin) return zoomin();
    const float z = Target->localScale().z;
    Target->SetLocalScale({std::clamp(scale.x, minScale.x, maxScale.x), std::clamp(scale.y, minScale.y, maxScale.y), z});
}

}  // namespace game
