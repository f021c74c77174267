#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

#include <optional>

namespace game {

// Screen rectangles of the sign-in forms' elements.
struct RectTransformExtensionLogin {
    // The element's rectangle on screen with y measured from the top of the screen. The
    // canvases here render in screen space, so no camera takes part.
    static engine::Rect GetScreenRect(const engine::RectTransform& transform, const engine::GameObject* canvas);
};

// Lifts a sign-in panel so that the field being edited stays above the on-screen keyboard.
class LoginScreenKeyboard {
public:
    static constexpr float LIFT_SECONDS = 0.2f;

    // Called each frame for the focused field. The field is measured with the panel at rest;
    // a lift starts only when its target changes, so a steady keyboard leaves the panel still.
    void MoveKeyBoardUp(engine::RectTransform& panel, const engine::RectTransform& field,
                        const engine::GameObject* canvasUI);
    // Called each frame while no field is focused: a panel left lifted comes down once the
    // keyboard has gone.
    void Rest(engine::RectTransform& panel);
    // The anchored y the panel is lifted to for that keyboard height and field (pixels).
    static float LiftFor(float screenHeight, const engine::Rect& fieldOnScreen, float keyboardHeight,
                         float panelHeight);

private:
    void TweenTo(engine::RectTransform& panel, float y);

    std::optional<float> _target;
};

}  // namespace game
