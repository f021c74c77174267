#pragma once

#include "engine/core/Component.h"

namespace game {

// The avatar picker of the log-in and sign-up panels.
class ProfilePicSelectionController : public engine::Behaviour {
public:
    // generic_tap, then the picker goes without a choice.
    void OnCancelButtonAction();
};

}  // namespace game
