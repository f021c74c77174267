/*
 * Checks the map's projection and its near rule as plain functions, then how the map loads under a
 * scripted location service. Each loading test installs its script before Open, because the map
 * consults the service while it comes up, then lets time pass with Seconds and looks at the map
 * and the alert. The UI manager and the location service are shared singletons, so the fixture
 * sets up the one and resets the other.
 */
#include "cardhunter/CardHunterShellFixture.h"

#include "src/cardhunter/map/Maps.h"

#include "src/core/navigation/AlertTemplate.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/UIManager.h"

#include "engine/device/LocationService.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

TEST(MapProjection, PlacesPointsByTheSameMetresPerDegreeOnBothAxes) {
    struct Case {
        float centreLat, centreLng, lat, lng, x, y;
    };
    // One degree is about 58.254 map units on either axis, with no narrowing of longitude at
    // latitude 40, so 0.001° gives 0.058254. The tolerance below is needed because a float near 74
    // moves in steps of about 0.0000076°, or 0.0004 units.
    const Case cases[] = {
        {40, -74, 40, -74, 0, 0},
        {40, -74, 40.001f, -74, 0, 0.058254f},
        {40, -74, 40, -73.999f, 0.058254f, 0},
        {40, -74, 39.999f, -74.001f, -0.058254f, -0.058254f},
        {-34, 151, -34, 151, 0, 1},            // the centre itself, south of the equator
        {-34, 151, -34.001f, 151, 0, -1.058254f},
    };
    for (const Case& c : cases) {
        const auto [x, y] = Maps::Project(c.centreLat, c.centreLng, c.lat, c.lng);
        EXPECT_NEAR(x, c.x, 2e-3f) << c.lat << "," << c.lng;
        EXPECT_NEAR(y, c.y, 2e-3f) << c.lat << "," << c.lng;
    }
}

TEST(MapNearTest, NearWithinTheLargerOfOneHundredMetresAndTheRadius) {
    struct Case {
        float metres, radius;
        bool near;
    };
    // A radius of 30 is raised to 100, so 60 m is near; a radius of 250 replaces the 100, so 180 m
    // is near too. The limit itself counts as near.
    const Case cases[] = {
        {100, 30, true}, {100.5f, 30, false}, {60, 30, true},
        {250, 250, true}, {250.5f, 250, false}, {180, 250, true}, {0, 0, true},
    };
    for (const Case& c : cases) EXPECT_EQ(Maps::IsNear(c.metres, c.radius), c.near) << c.metres << " m, radius " << c.radius;
}

struct MapLoadTest : CardHunterShellTest {
    MapLoadTest() {
        RegisterAlertTemplates();
        // The store alert is built from the ordinary alert view's template, which is looked up
        // only when an alert is built.
        engine::Resources::ReplaceTemplate("Prefabs/Alerts/StoreAlertView", [](engine::TemplateBuilder& b) -> engine::GameObject& {
            return engine::Resources::Load(AlertViewController::ALERT_VIEW_PATH)->build(b);
        });
        engine::GameObject::Create("UIManager").AddComponent<UIManager>().Init();
    }
    // Needs the UI manager that the constructor creates.
    static bool AlertShown() { return UIManager::Instance()->alertViewController()->CurrentAlertView() != nullptr; }
    // The service outlives the test, so a script left in it would steer the next one.
    ~MapLoadTest() override { engine::LocationService::Instance().Reset(); }
    // Null while there is no map object or it carries no Maps, hence the assertion before each
    // use.
    Maps* Map() const {
        engine::GameObject* map = Manager().mapObject.get();
        return map ? map->GetComponent<Maps>() : nullptr;
    }
};

TEST_F(MapLoadTest, LocationStillInitialisingAfterEightWaitsShowsTheAlertAndNoMap) {
    engine::LocationScript script;
    script.initialisingLooks = 8;  // comes up during the eighth wait: too late
    engine::LocationService::Instance().Script(script);
    Open();
    // Long enough to outlast all the waits. The Maps component exists by then even though its map
    // never loaded, so the two are checked separately.
    Seconds(12);
    ASSERT_TRUE(Map());
    EXPECT_FALSE(Map()->maploaded);
    EXPECT_TRUE(AlertShown());
}

TEST_F(MapLoadTest, LocationUpWithinSevenWaitsCentresTheMapOnItsFix) {
    engine::LocationScript script;
    // One look fewer than the failing case above, which pins the limit between 7 and 8.
    script.initialisingLooks = 7;
    script.fixes = {{0, {40.5, -74.25, 5, 0}}};
    engine::LocationService::Instance().Script(script);
    Open();
    Seconds(12);
    ASSERT_TRUE(Map());
    EXPECT_FLOAT_EQ(Map()->lat, 40.5f);
    EXPECT_FLOAT_EQ(Map()->lng, -74.25f);
    EXPECT_FALSE(AlertShown());
}

TEST_F(MapLoadTest, FailedLocationShowsTheAlert) {
    engine::LocationScript script;
    script.then = engine::LocationStatus::Failed;
    engine::LocationService::Instance().Script(script);
    Open();
    // A failed service needs no run of waits, so a third of the other tests' time is enough.
    Seconds(4);
    ASSERT_TRUE(Map());
    EXPECT_FALSE(Map()->maploaded);
    EXPECT_TRUE(AlertShown());
}

}  // namespace
}  // namespace game::testing
