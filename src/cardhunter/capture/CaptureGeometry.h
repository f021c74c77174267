#pragma once

#include "engine/device/Sensors.h"

#include <glm/glm.hpp>

namespace game {

// Where the card and the AR camera stand in the capture view's scene, and what the capture
// reads of them. Scene units: the card stands CARD_RADIUS from the user, on the half circle its
// pivot was turned to; the camera is the phone held CAMERA_RADIUS before the user, turning with
// them. The axes turn with the phone's heading: x along where it looks, y up, z to its left.
// Yaws are degrees clockwise seen from above, pitches degrees up.
struct CaptureGeometry {
    static constexpr float CARD_RADIUS = 2200;
    static constexpr float CAMERA_RADIUS = 1650;
    static constexpr float ARROWS_FROM = 650;      // nearer than this no arrow shows
    static constexpr float NEAR = 1200;            // nearer than this only a wide offset shows its arrow
    static constexpr float NEAR_HEIGHT = 1200;     // up and down show near only beyond this height
    static constexpr float NEAR_SIDE = 900;        // left and right show near only beyond this side-step

    struct Arrows {
        bool up = false, down = false, left = false, right = false;
        bool operator==(const Arrows&) const = default;
    };

    // The card on its pivot turned cardYaw, seen from a phone heading cameraYaw.
    static glm::vec3 CardPosition(float cardYaw, float cameraYaw);
    static glm::vec3 CameraPosition(float pitch);
    // Which arrows point the user to the card; none while the information banner shows.
    static Arrows ArrowsFor(glm::vec3 cam, glm::vec3 card, bool infoShowing);
};

// Where the phone looks, from the gyroscope's attitude and back: the camera takes the attitude
// (x, y, z, w) as the rotation (x, y, -z, -w), and looks along its turned z axis.
struct CaptureLook {
    float yaw = 0;    // degrees clockwise from straight ahead, -180..180
    float pitch = 0;  // degrees above the horizon, -90..90

    static CaptureLook FromAttitude(engine::Attitude attitude);
    engine::Attitude ToAttitude() const;
};

}  // namespace game
