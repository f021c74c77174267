/*
 * Drives the orbit camera, the day clock, the capture rules and the map picture's address
 * directly, with no scene, server or real time. The camera tests share one path: an input call
 * such as Pinch, Drag or ShowVenuetarget changes the camera, Step then advances it frame by frame,
 * and the test reads its public fields. The other tests pass tables of values to static functions,
 * with cases placed on and just past each limit.
 */
#include "src/cardhunter/capture/CaptureRules.h"
#include "src/cardhunter/map/DayNightCycle.h"
#include "src/cardhunter/map/Maps.h"
#include "src/cardhunter/map/OrbitCamera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

// Frames of orbit at 60 a second with the target at the origin.
void Orbit(OrbitCamera& camera, int frames) {
    // The last argument lets the camera follow its target; with false these frames can only orbit,
    // however many are run.
    for (int i = 0; i < frames; ++i) camera.Step(1.0f / 60, glm::vec3(0), {0, 0, 1}, false);
}

TEST(OrbitCamera, PinchZoomsBetweenFiveAndOneHundred) {
    OrbitCamera camera;
    camera.pinchSpeed = 10;  // a pinch moves the distance by its finger movement
    float spread = 0;
    // The second argument is 1 in both loops, so only the rise or fall of the spread tells the
    // direction. Spreading by 20 from the starting distance of 10 would pass the limit of 5, and
    // closing by 200 would pass 100.
    for (int i = 0; i < 20; ++i) camera.Pinch(spread += 1, 1);  // spreading: in
    Orbit(camera, 1);
    EXPECT_FLOAT_EQ(camera.distance, 5);
    for (int i = 0; i < 200; ++i) camera.Pinch(spread -= 1, 1);  // closing: out
    Orbit(camera, 1);
    EXPECT_FLOAT_EQ(camera.distance, 100);
}

TEST(OrbitCamera, TiltStopsAtEightyUpAndMinusTwentyDown) {
    OrbitCamera camera;
    camera.ySpeed = 1;
    camera.Drag({0, -10000});  // dragging down tilts up
    Orbit(camera, 1);
    EXPECT_FLOAT_EQ(camera.y, 80);
    // Twice the first drag, since the tilt has to come all the way back from 80 and still
    // overshoot -20.
    camera.Drag({0, 20000});
    Orbit(camera, 1);
    EXPECT_FLOAT_EQ(camera.y, -20);
    // The drags so far were vertical, so the yaw is still 0. It is read without a frame in
    // between: Drag itself turns it.
    camera.xSpeed = 2;
    camera.Drag({50, 0});
    EXPECT_FLOAT_EQ(camera.x, 2);  // 50 px x 2 x 0.02
}

TEST(OrbitCamera, ClampAngleWrapsOneTurnThenClamps) {
    struct Case {
        float angle, min, max, result;
    };
    // An angle beyond a full turn is brought back by 360 before clamping: -370 becomes -10, which
    // lies in range. Exactly -360 is not wrapped, as the last case shows with limits wide enough
    // to let it through.
    for (const Case& c : std::vector<Case>{{-370, -20, 80, -10}, {370, -20, 80, 10}, {100, -20, 80, 80}, {-30, -20, 80, -20},
                                           {45, -20, 80, 45}, {-360, -400, 400, -360}})
        EXPECT_FLOAT_EQ(OrbitCamera::ClampAngle(c.angle, c.min, c.max), c.result) << c.angle;
}

TEST(OrbitCamera, OrbitSettlesAtItsDistanceBehindTheTarget) {
    OrbitCamera camera;
    // Ten seconds of frames give the easing time to die out. Yaw and tilt start at 0, so the
    // camera ends level, straight behind the target on the z axis.
    Orbit(camera, 600);
    EXPECT_NEAR(camera.position.x, 0, 1e-3f);
    EXPECT_NEAR(camera.position.z, -10, 1e-2f);
    const glm::vec3 forward = camera.rotation * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.z, 1, 1e-3f);
}

TEST(OrbitCamera, AFlyToActsOnceOnArrivalAndJumpsBack) {
    OrbitCamera camera;
    camera.offset = {0, 30, -20};
    Orbit(camera, 600);
    // Kept because the flight must end exactly here, not at the venue.
    const glm::vec3 start = camera.position;
    int reached = 0;
    camera.ShowVenuetarget({200, 0, 0}, [&] { ++reached; });
    camera.Step(1.0f / 60, glm::vec3(0), {0, 0, 1}, false);
    EXPECT_EQ(reached, 0);
    EXPECT_GT(camera.venuedistance, OrbitCamera::ARRIVED_WITHIN);
    // The loop stops on the very frame that clears showvenue, so the checks below prove that the
    // callback and the jump back happen within that frame. The cap of 600 makes a flight that
    // never arrives fail instead of hang.
    for (int i = 0; i < 600 && camera.showvenue; ++i) camera.Step(1.0f / 60, glm::vec3(0), {0, 0, 1}, false);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(camera.showvenue);
    EXPECT_NEAR(glm::distance(camera.position, start), 0, 1e-4f);
    Orbit(camera, 10);
    EXPECT_EQ(reached, 1);
}

TEST(OrbitCamera, FollowsAMovingTargetOnlyTenSecondsAfterATouch) {
    OrbitCamera camera;
    Orbit(camera, 60);
    camera.TouchStarted();
    // Following is allowed in both loops, so only the time since the touch holds it back: 9 s is
    // still inside the wait, and the next 5 s reach 14 s, leaving about 4 s to rise.
    for (int i = 0; i < 9 * 60; ++i) camera.Step(1.0f / 60, glm::vec3(0), {0, 0, 1}, true);
    EXPECT_LT(camera.position.y, 1);  // still orbiting at its level tilt
    for (int i = 0; i < 5 * 60; ++i) camera.Step(1.0f / 60, glm::vec3(0), {0, 0, 1}, true);
    EXPECT_GT(camera.position.y, 20);  // behind and above, towards the follow height 25
}

TEST(DayNightCycle, TheClockWrapsPastMidnight) {
    // The second argument is in seconds and the clock in hours: 1800 / 3600 adds 0.5. Passing 24
    // restarts at 0 and drops the excess, here about 0.0002 h, while exactly 24 stays.
    EXPECT_FLOAT_EQ(DayNightCycle::Advance(23, 1800), 23.5f);
    EXPECT_FLOAT_EQ(DayNightCycle::Advance(23.9999f, 1), 0);
    EXPECT_FLOAT_EQ(DayNightCycle::Advance(24, 0), 24);
}

TEST(DayNightCycle, CurvesRunStraightBetweenTheirKeys) {
    const DayNightCycle::Curve curve = {{5, 0.2f}, {8, 1}, {18, 1}};
    struct Case {
        float hour, value;
    };
    // Hours outside the keys take the nearest end value. Between them 6.5 is halfway from 5 to 8,
    // giving 0.2 + 0.5 x 0.8 = 0.6.
    for (const Case& c : std::vector<Case>{{0, 0.2f}, {5, 0.2f}, {6.5f, 0.6f}, {8, 1}, {12, 1}, {23, 1}})
        EXPECT_FLOAT_EQ(DayNightCycle::Evaluate(curve, c.hour), c.value) << c.hour;
    // A curve without keys has no end value to hold and yields 0.
    EXPECT_FLOAT_EQ(DayNightCycle::Evaluate({}, 3), 0);
}

TEST(CaptureRules, TheCardIsCapturableWithinFifteenDegreesAndEightHundredUnits) {
    struct Case {
        float yaw, distance;
        bool hits;
    };
    // Both conditions must hold. The angle limit is exclusive and the distance limit inclusive, so
    // 15° misses but 800 hits. Yaw counts around the circle: 345.1° is 14.9° to the other side,
    // and 374° is 14°.
    const std::vector<Case> cases = {
        {0, 800, true},     {14.9f, 700, true}, {15, 700, false},  {-14.9f, 700, true}, {345.1f, 700, true},
        {344.9f, 700, false}, {180, 700, false}, {0, 800.5f, false}, {374, 100, true}, {375, 100, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CaptureRules::Hits(c.distance, CaptureRules::FacingValue(c.yaw)), c.hits) << c.yaw << "° at " << c.distance;
}

TEST(CaptureRules, ATapMovesFortyPixelsAtMost) {
    EXPECT_TRUE(CaptureRules::IsTap(0));
    EXPECT_TRUE(CaptureRules::IsTap(40));
    EXPECT_FALSE(CaptureRules::IsTap(40.5f));
}

TEST(CaptureRules, TheKindDecidesWhichCoversCountAndWhatTheButtonSays) {
    struct Case {
        CoverType kind;
        int sleeves, hard;
        bool available;
        std::string label;
    };
    // Covers of the wrong kind never help: five hard covers leave a base card unavailable. A card
    // of kind none is refused even with both in stock, and its label falls to the hard covers'
    // one.
    const std::vector<Case> cases = {
        {CoverType::baseCover, 1, 0, true, "CAPTURE"},         {CoverType::baseCover, 0, 5, false, "BUY SLEEVES"},
        {CoverType::insertCover, 5, 0, false, "BUY HARD COVERS"}, {CoverType::insertCover, 0, 2, true, "CAPTURE"},
        {CoverType::none, 3, 3, false, "BUY HARD COVERS"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CaptureRules::CoversAvilable(c.kind, c.sleeves, c.hard), c.available);
        const int count = c.kind == CoverType::baseCover ? c.sleeves : c.kind == CoverType::insertCover ? c.hard : 0;
        EXPECT_EQ(CaptureRules::ButtonLabel(c.kind, count), c.label);
    }
}

TEST(StaticMapRequest, CarriesTheCentreZoomSizeKeyAndStyle) {
    // The coordinates are floats and must print in their short form, without the extra digits that
    // widening to double would bring out.
    EXPECT_EQ(Maps::StaticMapRequest("http://maps.test/staticmap?", -33.8688f, 151.2093f, "K3y", "style=a"),
              "http://maps.test/staticmap?center=-33.8688,151.2093&zoom=15&scale=2&size=1280x1280&key=K3y&style=a");
}

}  // namespace
}  // namespace game::testing
