#pragma once

#include "engine/core/Component.h"

namespace game {

// The change-password form of the settings.
class ChangePasswordView : public engine::Behaviour {
public:
    // generic_tap, then the view goes.
    void OnCancelAction();
};

}  // namespace game
