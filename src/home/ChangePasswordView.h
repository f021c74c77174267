#pragma once

#include "src/core/routing/BackKey.h"

#include "engine/core/Component.h"

namespace game {

// The change-password form of the settings.
class ChangePasswordView : public engine::Behaviour {
public:
    // generic_tap, then the view goes.
    void OnCancelAction();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _back;
};

}  // namespace game
