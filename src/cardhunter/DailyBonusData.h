#pragma once

#include "src/core/routing/BackKey.h"

#include "engine/core/Component.h"

namespace game {

// Card hunter's free-cover pop-up.
class DailyBonusData : public engine::Behaviour {
public:
    // generic_tap, card hunter takes touches again, then the pop-up goes.
    void PopUpButtonAction();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _back;
};

}  // namespace game
