#pragma once

#include "engine/core/Component.h"

namespace game {

// The level pop-up the top bar opens: the XP still needed for the next level.
class LevelInfoView : public engine::Behaviour {
public:
    // Fills the pop-up with the XP still needed for the next level.
    void SetView(int need) { xpNeed = need; }
    // The pop-up goes; card hunter takes touches again.
    void OnCloseAction();

    int xpNeed = 0;  // set by SetView
};

}  // namespace game
