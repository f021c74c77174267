#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace game {

// The fumble pop-up of the mystery-box game.
class BustCardPopUp : public engine::Behaviour {
public:
    // Runs the button callback with 0 and destroys the pop-up (also the back key's action).
    void OnQuitAction();

    std::function<void(int)> buttonCallback;  // may be empty
};

}  // namespace game
