#pragma once

#include "src/core/routing/BackKey.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>

namespace game {

// The spin wheel's pack-and-cards reward pop-up: the reward is revealed, then claimed.
class SpinwheelPackAndCardsRewards : public engine::Behaviour {
public:
    static constexpr const char* SELECTED_TRIGGER = "Selected";

    // Shows the claim button unless the reveal trigger is "Selected".
    void OnEnableClaimButton();

    engine::Ref<engine::GameObject> claimButton;  // set by the template
    std::string revealTrigger;                    // the reveal's last trigger

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _back;
};

}  // namespace game
