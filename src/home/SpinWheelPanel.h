#pragma once

#include "engine/core/Component.h"

namespace game {

// The home screen's spin wheel. While it spins, the back key, the top bar and the bottom menu
// leave the home screen alone.
class SpinWheelPanel : public engine::Behaviour {
public:
    bool isSpinning = false;
};

}  // namespace game
