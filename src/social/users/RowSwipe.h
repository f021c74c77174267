#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <optional>

namespace engine {
class GameObject;
struct PointerEventData;
class ScrollRect;
}  // namespace engine

namespace game {

// The swipe of a list row that hides a button behind its sliding part: a left swipe opens the
// row on the button, a right swipe closes it, and a drag that is more vertical than not
// scrolls the list instead.
class RowSwipe {
public:
    static constexpr float dragLimit = -480;  // the sliding part's x when the row is open
    static constexpr float SLIDE = 0.2f;

    void Begin(engine::PointerEventData& eventData, engine::ScrollRect* scroll);
    // closeOther runs on each step of a left swipe: it closes the row that is open.
    void Drag(engine::PointerEventData& eventData, engine::ScrollRect* scroll, engine::GameObject* slidingPart,
              const std::function<void()>& closeOther);
    // The row slides to its end; true when it is open, nothing when the drag was vertical.
    std::optional<bool> End(engine::PointerEventData& eventData, engine::ScrollRect* scroll,
                            engine::GameObject* slidingPart, engine::GameObject* button);
    // Slides the row closed and hides its button.
    static void Close(engine::GameObject* slidingPart, engine::GameObject* button);

private:
    engine::Vector2 _startPoint;
    bool _horizontal = false;
    bool _swipeLeft = false;
};

}  // namespace game
