#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace game {

// The pop-up that sums up the rewards of a mystery-box game.
class MysteryTotalRewardPopUp : public engine::Behaviour {
public:
    // Plays button_tap, runs the button callback with 0 and destroys the pop-up (also the
    // back key's action).
    void CloseButtonAction();

    std::function<void(int)> buttonCallback;  // may be empty
};

}  // namespace game
