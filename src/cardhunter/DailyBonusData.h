#pragma once

#include "engine/core/Component.h"

namespace game {

// Card hunter's free-cover pop-up.
class DailyBonusData : public engine::Behaviour {
public:
    // generic_tap, card hunter takes touches again, then the pop-up goes.
    void PopUpButtonAction();
};

}  // namespace game
