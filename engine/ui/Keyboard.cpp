/*
 * Forwards visibility, area and requests to the device's on-screen keyboard, and keeps the status
 * here in one variable that all fields share.
 */
#include "engine/ui/Keyboard.h"

#include "engine/device/OnScreenKeyboard.h"

namespace engine {

namespace {
Keyboard::Status g_status = Keyboard::Status::Done;
}

bool Keyboard::visible() { return OnScreenKeyboard::Instance().IsVisible(); }
Rect Keyboard::area() { return OnScreenKeyboard::Instance().Area(); }
Keyboard::Status Keyboard::status() { return g_status; }

void Keyboard::SetScripted(bool on, Rect area) {
    OnScreenKeyboard::Instance().Simulate(on ? area : Rect{});
    g_status = Status::Done;
}

void Keyboard::Show() {
    auto& keyboard = OnScreenKeyboard::Instance();
    keyboard.Open();
    // Where opening shows nothing, the earlier status stays.
    if (keyboard.IsVisible()) g_status = Status::Visible;
}

void Keyboard::Hide(Status reason) {
    auto& keyboard = OnScreenKeyboard::Instance();
    // Hiding a keyboard that is already hidden must not replace the reason it was last closed for.
    if (!keyboard.IsVisible()) return;
    keyboard.Close();
    g_status = reason;
}

}  // namespace engine
