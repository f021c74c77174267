/*
 * Works out how far a sign-in panel must rise for the on-screen keyboard and tweens it there.
 * MoveKeyBoardUp measures the field, LiftFor turns that into a height and TweenTo starts the
 * movement, while Rest sends the panel back to 0. Both routes share _target, the last height asked
 * for.
 */
#include "src/signin/login/LoginScreenKeyboard.h"

#include "engine/anim/Tweens.h"
#include "engine/core/World.h"
#include "engine/ui/Keyboard.h"

namespace game {

engine::Rect RectTransformExtensionLogin::GetScreenRect(const engine::RectTransform& transform,
                                                        const engine::GameObject*) {
    const float screenHeight = engine::World::Current().ScreenSize().y;
    // On a screen 2000 high, a world rectangle from y 500 to 600 comes out as y 1400, height 100.
    const engine::Rect world = transform.WorldRect();
    // Top-left and bottom-right corners, y flipped to count from the top.
    const float topLeftY = screenHeight - world.yMax();
    const float bottomRightY = screenHeight - world.y;
    return {world.x, topLeftY, world.xMax() - world.x, bottomRightY - topLeftY};
}

float LoginScreenKeyboard::LiftFor(float screenHeight, const engine::Rect& fieldOnScreen, float keyboardHeight,
                                   float panelHeight) {
    if (screenHeight <= 0) return 0;
    const float gap = (screenHeight - (fieldOnScreen.y + fieldOnScreen.height)) / screenHeight * 100;
    const float kb = keyboardHeight / screenHeight * 100;
    // Percentages carry screen pixels over to panel units. Screen 2000, field bottom at 1500,
    // keyboard 800: gap 25, kb 40, so a panel 1000 high rises 150.
    return kb > gap ? (kb - gap) * (panelHeight / 100) : 0;
}

void LoginScreenKeyboard::MoveKeyBoardUp(engine::RectTransform& panel, const engine::RectTransform& field,
                                         const engine::GameObject* canvasUI) {
    if (!engine::Keyboard::visible()) {
        TweenTo(panel, 0);
        return;
    }
    const engine::Vector2 lifted = panel.anchoredPosition();
    // Measured at rest and put back at once; otherwise the current lift would count as gap and the
    // target would shift between calls.
    panel.SetAnchoredPosition({0, 0});
    const engine::Rect rect = RectTransformExtensionLogin::GetScreenRect(field, canvasUI);
    panel.SetAnchoredPosition(lifted);
    const float screenHeight = engine::World::Current().ScreenSize().y;
    TweenTo(panel, LiftFor(screenHeight, rect, engine::Keyboard::area().height, panel.size().y));
}

void LoginScreenKeyboard::Rest(engine::RectTransform& panel) {
    if (!engine::Keyboard::visible()) TweenTo(panel, 0);
}

void LoginScreenKeyboard::TweenTo(engine::RectTransform& panel, float y) {
    if (_target && *_target == y) return;
    _target = y;
    engine::Tweens::Kill(panel);
    engine::Tweens::MoveAnchored(panel, {panel.anchoredPosition().x, y}, LIFT_SECONDS);
}

}  // namespace game
