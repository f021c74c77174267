#pragma once

#include "engine/core/Math.h"

namespace engine {

// The on-screen keyboard as an input field sees it. The desktop has none: showing it does
// nothing, it stays hidden and covers no area. Tests script one that covers an area.
class Keyboard {
public:
    enum class Status { Visible, Done, Canceled, LostFocus };

    static bool visible();
    // The part of the screen it covers while visible; empty otherwise.
    static Rect area();
    static Status status();

    // Tests: on, a keyboard covering area appears whenever a field takes focus; off, none.
    static void SetScripted(bool on, Rect area = {});

    // Input fields: focus shows it, losing focus hides it with the reason.
    static void Show();
    static void Hide(Status reason);
};

}  // namespace engine
