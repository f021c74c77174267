#pragma once

#include "engine/core/Component.h"

namespace game {

// The contest reward pop-up.
class ContestRewardPopup : public engine::Behaviour {
public:
    // button_tap, then the pop-up goes.
    void CloseButtonAction();
};

}  // namespace game
