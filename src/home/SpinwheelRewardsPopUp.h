#pragma once

#include "src/core/routing/BackKey.h"

#include "engine/core/Component.h"

#include <functional>

namespace game {

// The spin wheel's reward pop-up.
class SpinwheelRewardsPopUp : public engine::Behaviour {
public:
    // button_tap, the callback once, then the pop-up goes.
    void ButtonAction();

    std::function<void()> callback;  // run and cleared by ButtonAction

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _back;
};

}  // namespace game
