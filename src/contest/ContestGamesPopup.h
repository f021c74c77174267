#pragma once

#include "engine/core/Component.h"

namespace game {

// The contest's games pop-up.
class ContestGamesPopup : public engine::Behaviour {
public:
    // button_tap, then the pop-up goes.
    void CloseButtonAction();
};

}  // namespace game
