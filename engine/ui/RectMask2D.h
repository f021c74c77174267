#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips its children to its rectangle, without a graphic of its own.
class RectMask2D : public Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
