#include "src/cardhunter/capture/CaptureGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace game::testing {
namespace {

using Arrows = CaptureGeometry::Arrows;

std::string Named(const Arrows& a) {
    std::string named;
    for (const auto& [on, name] : {std::pair{a.up, "up"}, {a.down, "down"}, {a.left, "left"}, {a.right, "right"}})
        if (on) named += (named.empty() ? "" : " ") + std::string(name);
    return named;
}

// The camera at the origin; the card where each case puts it.
TEST(CaptureGeometry, ArrowsShowBeyondSixHundredFiftyAndNearOnlyForAWideOffset) {
    struct Case {
        glm::vec3 card;
        bool info;
        const char* shows;
    };
    const Case cases[] = {
        {{0, -1300, 500}, true, ""},     // the information banner hides them all
        {{649, 0, 0}, false, ""},        // nearer than 650
        {{0, 0, 900}, false, ""},        // near, straight on
        {{899, 0, 0}, false, ""},        // near, a side-step under 900
        {{900, 0, 0}, false, "right"},   // near, a side-step of 900: z of the way back is 0
        {{-900, 0, 300}, false, "left"}, // the way back to the camera heads down z
        {{0, 1199, 0}, false, ""},       // near: up and down need a height of 1200
        {{0, 1200, 0}, false, "up right"},
        {{0, -1300, 500}, false, "down left"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Named(CaptureGeometry::ArrowsFor({0, 0, 0}, c.card, c.info)), c.shows) << c.card.x << "," << c.card.y << "," << c.card.z;
}

TEST(CaptureGeometry, TheCardAndTheCameraStandOnTheirCircles) {
    struct Case {
        float cardYaw, cameraYaw, pitch;
        float distance;
    };
    // 2200 and 1650 from the user: straight on 550 apart; 17 degrees off 787.2, 18 degrees 811.1.
    const Case cases[] = {
        {30, 30, 0, 550}, {30, 13, 0, 787.2f}, {30, 12, 0, 811.1f}, {10, 353, 0, 787.2f}, {0, 0, 17, 787.2f}, {0, 180, 0, 3850},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(glm::length(CaptureGeometry::CardPosition(c.cardYaw, c.cameraYaw) - CaptureGeometry::CameraPosition(c.pitch)),
                    c.distance, 0.1f)
            << c.cardYaw << " from " << c.cameraYaw << " at " << c.pitch;
    const glm::vec3 right = CaptureGeometry::CardPosition(120, 30);  // a quarter turn to the right
    EXPECT_NEAR(right.x, 0, 0.01f);
    EXPECT_NEAR(right.z, -2200, 0.01f);
    const glm::vec3 up = CaptureGeometry::CameraPosition(90);
    EXPECT_NEAR(up.x, 0, 0.01f);
    EXPECT_NEAR(up.y, 1650, 0.01f);
}

TEST(CaptureGeometry, TheAttitudeTurnsTheLookAndBack) {
    // The attitude (x, y, z, w) is the rotation (x, y, -z, -w): (0, 0.5, 0, -0.866) is a turn
    // of 60 degrees about the vertical.
    const CaptureLook turned = CaptureLook::FromAttitude({0, 0.5f, 0, -0.8660254f});
    EXPECT_NEAR(turned.yaw, 60, 0.01f);
    EXPECT_NEAR(turned.pitch, 0, 0.01f);
    for (const CaptureLook look : {CaptureLook{40, -20}, CaptureLook{-170, 60}, CaptureLook{0, 10}}) {
        const CaptureLook back = CaptureLook::FromAttitude(look.ToAttitude());
        EXPECT_NEAR(back.yaw, look.yaw, 0.01f);
        EXPECT_NEAR(back.pitch, look.pitch, 0.01f);
    }
}

}  // namespace
}  // namespace game::testing
