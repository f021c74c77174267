#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

namespace game {

// The map camera's view and projection: points of the map's world (x east, z north, y up) to
// points of the screen (its own units, origin at its centre, y up) and back. The camera looks
// along its +z with y up, through a vertical field of view over the screen's height.
class MapLens {
public:
    static constexpr float FIELD_OF_VIEW = 60;  // degrees
    static constexpr float NEAR_PLANE = 0.3f, FAR_PLANE = 1000;

    MapLens(glm::vec3 position, glm::quat rotation, glm::vec2 screen);

    // The screen point and its depth in front of the camera; none behind the near plane.
    std::optional<glm::vec3> Project(glm::vec3 world) const;
    // Where the ray through the screen point meets the ground (y 0); none when it misses it.
    std::optional<glm::vec3> GroundAt(glm::vec2 screen) const;
    // The point in clip space: its w is the depth in front of the camera (negative behind it).
    glm::vec4 Clip(glm::vec3 world) const { return _viewProjection * glm::vec4(world, 1); }
    float Depth(glm::vec3 world) const { return Clip(world).w; }
    // The screen point of a clip-space point at a depth of NEAR_PLANE or more.
    glm::vec2 ScreenOf(glm::vec4 clip) const { return glm::vec2(clip.x, clip.y) / clip.w * _screen * 0.5f; }
    glm::vec2 screen() const { return _screen; }

private:
    glm::mat4 _viewProjection, _inverse;
    glm::vec3 _position;
    glm::vec2 _screen;
};

}  // namespace game
