#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

// The touch-screen keyboard an input field raises. The desktop has none: Open does nothing
// and the keyboard covers no area. Tests give it an area to play a phone's keyboard.
class OnScreenKeyboard {
public:
    static OnScreenKeyboard& Instance();

    bool IsSupported() const { return _supported; }
    bool IsVisible() const { return _visible; }
    // The part of the screen it covers while visible, in screen pixels; empty otherwise.
    Rect Area() const { return _visible ? _area : Rect{}; }

    void Open() { SetVisible(true); }
    void Close() { SetVisible(false); }

    // Tests: a keyboard that covers area when open; an empty area takes it away again.
    void Simulate(Rect area);
    // Tests: the user dismissing it or calling it up.
    void SetVisible(bool visible);

    Event<bool> onVisibilityChanged;

private:
    bool _supported = false;
    bool _visible = false;
    Rect _area;
};

}  // namespace engine
