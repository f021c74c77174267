/*
 * Combines the camera's view and projection in one matrix for going from world to screen, and
 * keeps its inverse for casting a screen point back to the ground.
 */
#include "src/cardhunter/map/MapLens.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace game {

MapLens::MapLens(glm::vec3 position, glm::quat rotation, glm::vec2 screen) : _position(position), _screen(screen) {
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1), up = rotation * glm::vec3(0, 1, 0);
    // A screen without height would divide by zero, so it gets a square aspect.
    const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
    _viewProjection = glm::perspectiveLH_NO(glm::radians(FIELD_OF_VIEW), aspect, NEAR_PLANE, FAR_PLANE) *
                      glm::lookAtLH(position, position + forward, up);
    _inverse = glm::inverse(_viewProjection);
}

std::optional<glm::vec3> MapLens::Project(glm::vec3 world) const {
    const glm::vec4 clip = Clip(world);
    // The negated test also refuses a depth that is not a number.
    if (!(clip.w >= NEAR_PLANE)) return std::nullopt;
    return glm::vec3(ScreenOf(clip), clip.w);
}

std::optional<glm::vec3> MapLens::GroundAt(glm::vec2 screen) const {
    if (!(_screen.x > 0 && _screen.y > 0)) return std::nullopt;
    const glm::vec2 ndc = screen / (_screen * 0.5f);
    const glm::vec4 far = _inverse * glm::vec4(ndc, 1, 1);
    // The far-plane point under the screen point, less the camera's position, gives the ray.
    const glm::vec3 through = glm::vec3(far) / far.w - _position;
    if (std::abs(through.y) < 1e-6f) return std::nullopt;
    // From height 10 with a fall of 500 along the ray, t is 0.02; a t of 0 or less would put the
    // ground at or behind the camera.
    const float t = -_position.y / through.y;
    if (!(t > 0)) return std::nullopt;
    return _position + through * t;
}

}  // namespace game
