#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>

namespace game {

// The map camera's rules, in the map's world: x east, z north, y up (MapPlace gives its scale). It
// orbits and zooms around its target under drags and pinches, follows a moving target from
// behind once no touch came for a while, and flies to a chosen point before acting on it.
class OrbitCamera {
public:
    static constexpr float FOLLOW_HEIGHT = 25;
    static constexpr float ARRIVED_WITHIN = 40;
    static constexpr float FOLLOW_AFTER = 10;  // seconds after a touch starts

    // Wraps by one turn outside -360..360, then clamps to [min, max].
    static float ClampAngle(float angle, float min, float max);
    static float ZoomLimit(float dist, float min, float max);
    // A spherical blend: the direction turns, the length moves linearly.
    static glm::vec3 SlerpVector(glm::vec3 from, glm::vec3 to, float t);
    // The rotation that looks along direction with y up (+z forward).
    static glm::quat LookRotation(glm::vec3 direction);

    void TouchStarted() { playerDirectionTime = FOLLOW_AFTER; }
    // One finger moved by delta pixels since the last frame.
    void Drag(glm::vec2 delta);
    // Two fingers spread to fingerSpread pixels apart, their movements differing by movement pixels.
    void Pinch(float fingerSpread, float movement);
    void ShowVenuetarget(glm::vec3 target, std::function<void()> reached);
    // One frame: the fly-to (towards the target + offset until within ARRIVED_WITHIN of it), else follow when the target moves and no touch came lately, else orbit.
    void Step(float deltaTime, glm::vec3 target, glm::vec3 targetForward, bool targetMoving);
    // Straight to where the orbit wants it around target, without easing there.
    void Settle(glm::vec3 target);

    float x = 0, y = 0;
    float xSpeed = 8, ySpeed = 8, pinchSpeed = 2;
    float distance = 10;
    float minimumDistance = 5, maximumDistance = 100;
    float yMinLimit = -20, yMaxLimit = 80;
    float smoothSpeed = 0.02f;
    glm::vec3 offset{0, 60, -45};
    bool showvenue = false;
    glm::vec3 venuetarget{0};
    std::function<void()> venueReached;
    float venuedistance = 0;
    glm::vec3 defaultPos{0}, defaultRot{0};
    float playerDirectionTime = FOLLOW_AFTER;
    float lastDist = 0, curDist = 0;

    glm::vec3 position{0, 0, -10};
    glm::quat rotation{1, 0, 0, 0};

private:
    void FlyStep();
    void Follow(float deltaTime, glm::vec3 target, glm::vec3 targetForward);
    void Orbit(float deltaTime, glm::vec3 target);
    // The orbit's rotation, its distance and tilt clamped first.
    glm::quat Wanted();
};

}  // namespace game
