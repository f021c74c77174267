#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <glm/glm.hpp>

namespace game {

// Where a marker stands on the map, in map units (x east, y north), and which way it heads
// (degrees clockwise from north). The map's drawing stands it there on the screen.
class MapPlace : public engine::Behaviour {
public:
    // The map camera's world units to one map unit: the scale at which the picture lies there.
    static constexpr float WORLD_PER_UNIT = 1.5f;

    static glm::vec3 World(engine::Vector2 ground) { return {ground.x * WORLD_PER_UNIT, 0, ground.y * WORLD_PER_UNIT}; }
    glm::vec3 World() const { return World(ground); }

    engine::Vector2 ground;
    float heading = 0;
};

// The place of a marker, origin when it has none.
glm::vec3 WorldPlaceOf(const engine::GameObject& marker);

}  // namespace game
