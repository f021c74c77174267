#pragma once

#include "engine/core/Component.h"

namespace game {

// The trade confirmation pop-up.
class TradeConfirmPopupHandler : public engine::Behaviour {
public:
    // generic_tap, then the pop-up goes and the trade stays open for editing.
    void EditButtonAction();
};

}  // namespace game
