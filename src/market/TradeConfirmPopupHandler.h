#pragma once

#include "src/core/routing/BackKey.h"

#include "engine/core/Component.h"

namespace game {

// The trade confirmation pop-up.
class TradeConfirmPopupHandler : public engine::Behaviour {
public:
    // generic_tap, then the pop-up goes and the trade stays open for editing.
    void EditButtonAction();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _back;
};

}  // namespace game
