#pragma once

#include "engine/core/Component.h"

namespace game {

// A button for what is not there yet: a tap only gives the tap sound.
class ComingSoonButton : public engine::Behaviour {
public:
    void OnTapAction();
};

}  // namespace game
