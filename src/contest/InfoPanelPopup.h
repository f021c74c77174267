#pragma once

#include "src/core/routing/BackKey.h"

#include "engine/core/Component.h"

#include <functional>

namespace game {

// The contest info pop-up.
class InfoPanelPopup : public engine::Behaviour {
public:
    // button_tap, the mini-games panel hears of it when there is one, then the pop-up goes.
    void CloseButtonAction();

    std::function<void()> onInfoPopupClosed;  // the mini-games panel's, when one opened it

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _back;
};

}  // namespace game
