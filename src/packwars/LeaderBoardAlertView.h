#pragma once

#include "engine/core/Component.h"

namespace game {

// The pack-war leaderboard pop-up.
class LeaderBoardAlertView : public engine::Behaviour {
public:
    // button_tap, then the pop-up goes.
    void OnTapAction();
};

}  // namespace game
