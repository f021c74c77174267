#pragma once

#include "engine/core/Component.h"

namespace game {

// Keeps its object (with the whole tree it belongs to) across scene loads.
class DontDestroy : public engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace game
