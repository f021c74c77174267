#pragma once

#include "engine/core/Component.h"

namespace game {

// The pack-battle tutorial of the pack-war main screen.
class PackWarsTutorial : public engine::Behaviour {
public:
    // True while the user has not played a pack battle yet (the tutorial is pending).
    bool ShowTutorialPackBattle() const;
};

}  // namespace game
