#pragma once

#include "src/core/routing/BackKey.h"

#include "engine/core/Component.h"

#include <functional>

namespace game {

// The fumble pop-up of the mystery-box game.
class BustCardPopUp : public engine::Behaviour {
public:
    // Runs the button callback with 0 and destroys the pop-up (also the back key's action).
    void OnQuitAction();

    std::function<void(int)> buttonCallback;  // may be empty

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _back;
};

}  // namespace game
