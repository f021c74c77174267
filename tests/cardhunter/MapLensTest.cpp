#include "src/cardhunter/map/GeoDistance.h"
#include "src/cardhunter/map/MapDrawing.h"
#include "src/cardhunter/map/MapGround.h"
#include "src/cardhunter/map/MapLens.h"
#include "src/cardhunter/map/OrbitCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <vector>

namespace game::testing {
namespace {

// The app's portrait screen; its focal length is 960 / tan 30° = 1662.77 pixels.
const glm::vec2 SCREEN{1080, 1920};

glm::quat Turn(float yawDegrees, float pitchDegrees) {
    return glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)) * glm::angleAxis(glm::radians(pitchDegrees), glm::vec3(1, 0, 0));
}

// A camera ten units from the origin, orbited by yaw and tilted by pitch, as the map's camera
// settles: where three ground points one unit away show and how deep they lie (worked by hand).
TEST(MapLens, TheOrbitsTurnAndTiltShowOnTheScreen) {
    struct Case {
        const char* what;
        float yaw, pitch;
        glm::vec3 point, screen;  // screen x, y from the centre and the depth
    };
    const Case cases[] = {
        {"nearly from above, north", 0, 80, {0, 0, 1}, {0, 160.96f, 10.1736f}},
        {"tilted 45, north", 0, 45, {0, 0, 1}, {0, 109.81f, 10.7071f}},
        {"tilted 45, south", 0, 45, {0, 0, -1}, {0, -126.52f, 9.2929f}},
        {"tilted 45, east", 0, 45, {1, 0, 0}, {166.28f, 0, 10}},
        {"turned 90, east lies ahead", 90, 45, {1, 0, 0}, {0, 109.81f, 10.7071f}},
        {"turned 90, north lies left", 90, 45, {0, 0, 1}, {-166.28f, 0, 10}},
        {"turned 180, north lies behind", 180, 45, {0, 0, 1}, {0, -126.52f, 9.2929f}},
    };
    for (const Case& c : cases) {
        OrbitCamera camera;
        camera.x = c.yaw;
        camera.y = c.pitch;
        camera.Settle(glm::vec3(0));
        const MapLens lens(camera.position, camera.rotation, SCREEN);
        const auto at = lens.Project(c.point);
        ASSERT_TRUE(at) << c.what;
        EXPECT_NEAR(at->x, c.screen.x, 0.05f) << c.what;
        EXPECT_NEAR(at->y, c.screen.y, 0.05f) << c.what;
        EXPECT_NEAR(at->z, c.screen.z, 1e-3f) << c.what;
    }
}

TEST(MapLens, NothingBehindTheCameraShowsAndEveryGroundPointComesBack) {
    const MapLens above(glm::vec3(0, 10, 0), Turn(0, 90), SCREEN);
    EXPECT_FALSE(above.Project({0, 20, 0}));       // above the camera looking down
    EXPECT_FALSE(above.Project({0, 9.8f, 0}));     // nearer than the near plane
    const MapLens level(glm::vec3(0, 1, 0), Turn(0, 0), SCREEN);
    EXPECT_FALSE(level.Project({0, 0, -5}));       // behind a camera looking north
    EXPECT_FALSE(level.GroundAt({0, 100}));        // above the horizon
    const auto below = level.GroundAt({0, -166.28f});  // one unit down at ten ahead
    ASSERT_TRUE(below);
    EXPECT_NEAR(below->z, 10, 0.01f);

    const MapLens lenses[] = {above, MapLens(glm::vec3(-7.0711f, 7.0711f, 0), Turn(90, 45), SCREEN),
                              MapLens(glm::vec3(3, 25, -9), Turn(-30, 70), SCREEN)};
    for (const MapLens& lens : lenses)
        for (const glm::vec3 point : {glm::vec3(0, 0, 0), glm::vec3(2, 0, 1), glm::vec3(-1.5f, 0, 3), glm::vec3(0.5f, 0, -2)}) {
            const auto screen = lens.Project(point);
            ASSERT_TRUE(screen);
            const auto back = lens.GroundAt(glm::vec2(*screen));
            ASSERT_TRUE(back);
            EXPECT_NEAR(glm::distance(*back, point), 0, 2e-3f) << point.x << "," << point.z;
        }
}

TEST(MapGround, TheSquareLiesOnTheScreenWhereItsCornersProject) {
    // From ten above, the square of side 2 spans ±166.28 px: 0.5 ± 0.15396 across, 0.5 ± 0.08660 up.
    const std::vector<engine::MeshPoint> mesh = GroundMesh(MapLens(glm::vec3(0, 10, 0), Turn(0, 90), SCREEN), glm::vec2(0), 2, 1);
    ASSERT_EQ(mesh.size(), 6u);
    EXPECT_NEAR(mesh[0].at.x, 0.34604f, 1e-4f);  // the south-west corner, the picture's bottom left
    EXPECT_NEAR(mesh[0].at.y, 0.41340f, 1e-4f);
    EXPECT_EQ(mesh[0].uv.x, 0);
    EXPECT_EQ(mesh[0].uv.y, 0);
    const auto northEast = std::find_if(mesh.begin(), mesh.end(), [](const auto& p) { return p.uv.x == 1 && p.uv.y == 1; });
    ASSERT_NE(northEast, mesh.end());
    EXPECT_NEAR(northEast->at.x, 0.65396f, 1e-4f);
    EXPECT_NEAR(northEast->at.y, 0.58660f, 1e-4f);

    // A camera standing on it, one above the ground looking north: the half behind is cut at the
    // near plane (0.3 ahead, 0.53 of the picture up) and the part in front is kept whole.
    const std::vector<engine::MeshPoint> cut = GroundMesh(MapLens(glm::vec3(0, 1, 0), Turn(0, 0), SCREEN), glm::vec2(0), 10, 1);
    ASSERT_EQ(cut.size(), 6u);
    float lowest = 1;
    for (const auto& p : cut) lowest = std::min(lowest, p.uv.y);
    EXPECT_NEAR(lowest, 0.53f, 1e-4f);
    EXPECT_TRUE(GroundMesh(MapLens(glm::vec3(0, 10, 0), Turn(180, -90), SCREEN), glm::vec2(0), 2, 4).empty());  // looking up
}

TEST(MapDrawing, MarkersShrinkWithDistanceWithinLimits) {
    struct Case {
        float depth, scale;
    };
    for (const Case& c : {Case{10, 1}, Case{20, 0.5f}, Case{5, 1}, Case{100, 0.45f}, Case{12.5f, 0.8f}})
        EXPECT_FLOAT_EQ(MapDrawing::MarkerScale(c.depth), c.scale) << c.depth;
}

TEST(GeoDistance, GreatCircleDistancesBearingsAndPlanarOffsets) {
    struct Case {
        const char* what;
        double lon1, lat1, lon2, lat2, metres, bearing;
    };
    const double pi = std::numbers::pi;
    const Case cases[] = {
        {"one degree along the equator", 0, 0, 1, 0, 111194.927, pi / 2},
        {"a quarter of the equator", 0, 0, 90, 0, 10007543.398, pi / 2},
        {"one degree north", 0, 0, 0, 1, 111194.927, 0},
        {"one degree south", 0, 1, 0, 0, 111194.927, pi},
        {"London to Paris", -0.1278, 51.5074, 2.3522, 48.8566, 343556.06, 2.5851052},
        {"one place", -74.25, 40.5, -74.25, 40.5, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(GeoDistance::DistanceBetweenPlaces(c.lon1, c.lat1, c.lon2, c.lat2), c.metres, 0.01) << c.what;
        EXPECT_NEAR(GeoDistance::BearingBetweenPlaces(c.lon1, c.lat1, c.lon2, c.lat2), c.bearing, 1e-6) << c.what;
    }
    // 111194.927 m x 0.0162626572 = 1808.325
    const auto [northX, northZ] = GeoDistance::convertXZ(0, 0, 0, 1);
    EXPECT_NEAR(northX, 0, 1e-6);
    EXPECT_NEAR(northZ, -1808.325, 1e-3);
    const auto [eastX, eastZ] = GeoDistance::convertXZ(0, 0, 1, 0);
    EXPECT_NEAR(eastX, -1808.325, 1e-3);
    EXPECT_NEAR(eastZ, 0, 1e-6);
    EXPECT_DOUBLE_EQ(GeoDistance::deg2rad(180), pi);
    EXPECT_DOUBLE_EQ(GeoDistance::rad2deg(pi / 2), 90);
}

}  // namespace
}  // namespace game::testing
