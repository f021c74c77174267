#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ScrollRect.h"

#include <functional>
#include <vector>

namespace game {

// Pinch zoom of a target: with exactly two touches the scroll view rests and the target's
// scale follows the change of the touches' distance, inside its bounds, or runs the action at
// a bound. The mouse wheel stands in for a pinch where there are no touches.
class Zoom : public engine::Behaviour, public engine::IScrollHandler {
public:
    struct Touch {
        engine::Vector2 position;
        engine::Vector2 deltaPosition;  // its movement since the last frame
    };
    static constexpr float WHEEL_STEP = 0.1f;

    // One frame's pinch: the new scale of current for the two touches over deltaTime.
    static engine::Vector2 PinchScale(engine::Vector2 current, const Touch& a, const Touch& b, float zoomSpeed,
                                      float deltaTime);
    void OnScroll(engine::PointerEventData& eventData) override;

    engine::Ref<engine::RectTransform> Target;  // set by the template
    engine::Ref<engine::ScrollRect> scroll;     // set by the template; may be absent
    engine::Vector2 minScale{1, 1};
    engine::Vector2 maxScale{2, 2};
    float ZOOM_SPEED = 0.5f;
    std::function<void()> zoomout;
    std::function<void()> zoomin;

protected:
    void Update() override;

private:
    void Apply(engine::Vector2 scale);
};

}  // namespace game
