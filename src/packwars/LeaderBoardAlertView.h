#pragma once

#include "src/core/routing/BackKey.h"

#include "engine/core/Component.h"

namespace game {

// The pack-war leaderboard pop-up.
class LeaderBoardAlertView : public engine::Behaviour {
public:
    // button_tap, then the pop-up goes.
    void OnTapAction();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _back;
};

}  // namespace game
