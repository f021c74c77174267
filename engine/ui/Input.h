#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode {
    Return = 13,
    Escape = 27,  // the phone's back key
};

// Keys and the pointer as the current frame sees them. Keys are injected: a pressed key
// is down during the next frame only. The pointer state follows the event system.
class Input {
public:
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static void PressKey(KeyCode key);

    static Vector2 mousePosition();
    static int touchCount();

    // Set by the event system as it processes pointer input.
    static void SetPointer(Vector2 position, bool down);
};

}  // namespace engine
