/*
 * Computes the camera's position and rotation from touches, a target and the time passed. Drag and
 * Pinch just change the wanted angles and distance; Step then moves the pose towards them, once a
 * frame. Step picks one of three modes: a flight to a venue goes first, then following a moving
 * target, then orbiting. Limits are applied when the orbit is worked out, so angles and distance
 * may lie outside them in between.
 */
#include "src/cardhunter/map/OrbitCamera.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

namespace {

constexpr float DRAG_SCALE = 0.02f;
constexpr float EASE_RATE = 5;
constexpr float FOLLOW_RATE = 2;
constexpr float FOLLOW_SLACK = 3;

// A rotation blend: the shorter way, normalised.
glm::quat Nlerp(glm::quat from, glm::quat to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // q and -q are the same rotation, but blending across a negative dot product would take the
    // long way.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

// Euler angles applied z, then x, then y.
glm::quat Euler(float pitch, float yaw) {
    return glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) * glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0));
}

}  // namespace

float OrbitCamera::ClampAngle(float angle, float min, float max) {
    // One turn is enough for small steps: 400 becomes 40, which limits of -20 and 80 leave as it
    // is.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

float OrbitCamera::ZoomLimit(float dist, float min, float max) { return std::clamp(dist, min, max); }

glm::vec3 OrbitCamera::SlerpVector(glm::vec3 from, glm::vec3 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float a = glm::length(from), b = glm::length(to);
    // A vector of almost no length has no direction to turn, so the blend is straight.
    if (a < 1e-6f || b < 1e-6f) return glm::mix(from, to, t);
    const glm::vec3 da = from / a, db = to / b;
    const float cosine = std::clamp(glm::dot(da, db), -1.0f, 1.0f);
    // The part of db at right angles to da. With da it spans the plane of the turn. Parallel or
    // opposite directions leave nothing here and fall back to the straight blend.
    const glm::vec3 across = db - da * cosine;
    if (glm::length(across) < 1e-6f) return glm::mix(from, to, t);
    const float angle = std::acos(cosine) * t;
    const glm::vec3 direction = da * std::cos(angle) + glm::normalize(across) * std::sin(angle);
    return direction * (a + (b - a) * t);
}

glm::quat OrbitCamera::LookRotation(glm::vec3 direction) {
    if (glm::length(direction) < 1e-6f) return glm::quat(1, 0, 0, 0);
    direction = glm::normalize(direction);
    // Looking straight up or down is parallel to y, which would leave the roll undefined, so z
    // serves as up.
    const glm::vec3 up = std::abs(direction.y) > 0.9999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    return glm::quatLookAtLH(direction, up);
}

void OrbitCamera::Drag(glm::vec2 delta) {
    x += delta.x * xSpeed * DRAG_SCALE;
    y -= delta.y * ySpeed * DRAG_SCALE;
}

void OrbitCamera::Pinch(float fingerSpread, float movement) {
    curDist = fingerSpread;
    const float d = movement * pinchSpeed / 10;
    // Spreading the fingers brings the camera closer: a movement of 10 at pinchSpeed 2 takes 2 off
    // the distance.
    distance += curDist > lastDist ? -d : d;
    lastDist = curDist;
}

void OrbitCamera::ShowVenuetarget(glm::vec3 target, std::function<void()> reached) {
    venuetarget = target;
    showvenue = true;
    // The pose before the flight is kept, as FlyStep returns to it on arrival.
    defaultPos = position;
    defaultRot = glm::degrees(glm::eulerAngles(rotation));
    venueReached = std::move(reached);
}

void OrbitCamera::Step(float deltaTime, glm::vec3 target, glm::vec3 targetForward, bool targetMoving) {
    // Counts down in every mode, so the wait after a touch also runs out during a flight.
    playerDirectionTime -= deltaTime;
    if (showvenue) return FlyStep();
    if (targetMoving && playerDirectionTime <= 0) return Follow(deltaTime, target, targetForward);
    Orbit(deltaTime, target);
}

void OrbitCamera::FlyStep() {
    const glm::vec3 goal = venuetarget + offset;
    // Closes 2% of the gap per step by default, so a gap of 100 comes within 40 after 46 steps.
    position = glm::mix(position, goal, std::clamp(smoothSpeed, 0.0f, 1.0f));
    rotation = LookRotation(venuetarget - position);
    venuedistance = glm::distance(position, goal);
    if (venuedistance > ARRIVED_WITHIN) return;
    showvenue = false;
    position = defaultPos;
    rotation = glm::quat(glm::radians(defaultRot));
    // Moved out before the call, so the callback runs once and may itself start another flight.
    if (auto reached = std::move(venueReached)) reached();
}

void OrbitCamera::Follow(float deltaTime, glm::vec3 target, glm::vec3 targetForward) {
    glm::vec3 wanted = target - glm::vec3(targetForward.x, 0, targetForward.z) * distance;
    wanted.y = FOLLOW_HEIGHT;
    // Within 3 units the camera holds its position and just turns, so small target movements don't
    // drag it along.
    if (glm::distance(position, wanted) > FOLLOW_SLACK)
        position = glm::mix(position, wanted, std::clamp(FOLLOW_RATE * deltaTime, 0.0f, 1.0f));
    rotation = LookRotation(target - position);
}

glm::quat OrbitCamera::Wanted() {
    distance = std::clamp(distance, minimumDistance, maximumDistance);
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    return Euler(y, x);
}

void OrbitCamera::Orbit(float deltaTime, glm::vec3 target) {
    const glm::quat wanted = Wanted();
    rotation = Nlerp(rotation, wanted, EASE_RATE * deltaTime);
    // Behind and above the target: a tilt of 55 at distance 10 puts the camera 8.2 up and 5.7
    // back.
    position = SlerpVector(position, wanted * glm::vec3(0, 0, -distance) + target, EASE_RATE * deltaTime);
}

void OrbitCamera::Settle(glm::vec3 target) {
    rotation = Wanted();
    position = rotation * glm::vec3(0, 0, -distance) + target;
}

}  // namespace game
