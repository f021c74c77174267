#pragma once

#include "engine/core/Component.h"

namespace engine {

// Turns its object about its pivot, steadily, while enabled: a loading ring.
class Spinner : public Behaviour {
public:
    float degreesPerSecond = -360;  // negative turns clockwise

protected:
    void Update() override;
};

}  // namespace engine
