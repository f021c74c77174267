#pragma once

#include "src/core/routing/BackKey.h"

#include "engine/core/Component.h"

namespace game {

// The contest's games pop-up.
class ContestGamesPopup : public engine::Behaviour {
public:
    // button_tap, then the pop-up goes.
    void CloseButtonAction();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _back;
};

}  // namespace game
