/*
 * Computes where card and camera stand relative to the phone's heading, which arrows lead to the
 * card, and the conversion between gyroscope attitude and yaw and pitch.
 */
#include "src/cardhunter/capture/CaptureGeometry.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace game {

glm::vec3 CaptureGeometry::CardPosition(float cardYaw, float cameraYaw) {
    // The remainder takes the short way round: a card at 170 seen from -170 is 20 degrees to the
    // left, not 340 to the right.
    const float right = glm::radians(std::remainder(cardYaw - cameraYaw, 360.0f));
    return {CARD_RADIUS * std::cos(right), 0, -CARD_RADIUS * std::sin(right)};
}

glm::vec3 CaptureGeometry::CameraPosition(float pitch) {
    const float up = glm::radians(pitch);
    return {CAMERA_RADIUS * std::cos(up), CAMERA_RADIUS * std::sin(up), 0};
}

CaptureGeometry::Arrows CaptureGeometry::ArrowsFor(glm::vec3 cam, glm::vec3 card, bool infoShowing) {
    if (infoShowing) return {};
    const float distance = glm::length(card - cam);
    if (distance < ARROWS_FROM) return {};
    Arrows arrows;
    // The camera's z is 0, so only the card's side decides. At 30 degrees, with the phone level,
    // the distance is about 1129 and the x gap 255, so the near test below clears the arrow.
    arrows.left = glm::normalize(cam - card).z < 0;
    arrows.right = !arrows.left;
    arrows.up = cam.y < card.y;
    arrows.down = !arrows.up;
    if (distance < NEAR) {
        if (std::abs(cam.y - card.y) < NEAR_HEIGHT) arrows.up = arrows.down = false;
        if (std::abs(cam.x - card.x) < NEAR_SIDE) arrows.left = arrows.right = false;
    }
    return arrows;
}

CaptureLook CaptureLook::FromAttitude(engine::Attitude attitude) {
    const glm::quat rotation(-attitude.w, attitude.x, attitude.y, -attitude.z);
    const glm::vec3 ahead = rotation * glm::vec3(0, 0, 1);
    // Rounding can push the value just past 1, where asin would give NaN.
    return {glm::degrees(std::atan2(ahead.x, ahead.z)), glm::degrees(std::asin(std::clamp(ahead.y, -1.0f, 1.0f)))};
}

engine::Attitude CaptureLook::ToAttitude() const {
    // Pitch is applied first, then yaw about the vertical.
    const glm::quat rotation = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) *
                               glm::angleAxis(glm::radians(-pitch), glm::vec3(1, 0, 0));
    return {rotation.x, rotation.y, -rotation.z, -rotation.w};
}

}  // namespace game
