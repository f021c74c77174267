#pragma once

#include "src/core/routing/BackKey.h"

#include "engine/core/Component.h"

namespace game {

// The avatar picker of the log-in and sign-up panels.
class ProfilePicSelectionController : public engine::Behaviour {
public:
    // generic_tap, then the picker goes without a choice.
    void OnCancelButtonAction();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _back;
};

}  // namespace game
