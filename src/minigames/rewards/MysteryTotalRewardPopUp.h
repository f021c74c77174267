#pragma once

#include "src/core/routing/BackKey.h"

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

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _back;
};

}  // namespace game
