#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

// What the pointer hit: the object of the top-most graphic under it.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector2 screenPosition;
};

// The state of the pointer handed to every handler. Positions are in screen pixels.
struct PointerEventData {
    enum class InputButton { Left, Right, Middle };

    Vector2 position;
    Vector2 delta;  // since the previous pointer event
    Vector2 pressPosition;
    Vector2 scrollDelta;
    Ref<GameObject> pointerPress;  // the object that took the press
    Ref<GameObject> pointerDrag;  // the object that takes the drag
    Ref<GameObject> pointerEnter;  // the object under the pointer
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    InputButton button = InputButton::Left;
    int clickCount = 0;
    float clickTime = 0;  // unscaled time of the last click
    bool dragging = false;
    bool eligibleForClick = false;
};

}  // namespace engine
