#include "cardhunter/HuntFlowFixture.h"

#include "src/cardhunter/capture/ARViewController.h"
#include "src/cardhunter/map/Maps.h"
#include "src/cardhunter/map/TouchOrbit.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/platform/SoundSource.h"

#include "engine/device/LocationService.h"
#include "engine/services/StandInAttribution.h"
#include "engine/device/Permissions.h"
#include "engine/device/Preferences.h"
#include "engine/device/Sensors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game::testing {
namespace {

TEST_F(HuntFlowTest, StandingStillTheFirstInstantQueryComesOnTheSixtyFirstTick) {
    Open();  // 2.5 s: the map came at 2 s, its check ticks each second from 3 s
    Seconds(59);
    EXPECT_EQ(Requests("http://ch.test/instant/"), 0u);  // 60 ticks by 62 s
    Seconds(2);
    EXPECT_EQ(Requests("http://ch.test/instant/"), 1u);
    ASSERT_TRUE(Map().mVenuDataResponce);
    EXPECT_EQ(Map().mMapInstantCardObjs.size(), 3u);  // three cards, four anchors
    EXPECT_EQ(Map().instantParent->FindChild("i2")->name(), "i2");
}

TEST_F(HuntFlowTest, TheMapShowsThePictureOfItsCentreBeforeAskingForVenues) {
    Open();
    std::vector<std::string> order;
    for (const auto& request : http->Requests())
        if (request.url.starts_with("http://cards.test/staticmap") || request.url.starts_with("http://ch.test/venues/"))
            order.push_back(request.url);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], "http://cards.test/staticmap?center=40.5,-74.25&zoom=15&scale=2&size=1280x1280&key=map-key&" +
                            Map().mapstyle);
    EXPECT_EQ(order[1], "http://ch.test/venues/40.5/-74.25");
    engine::GameObject* picture = Manager().mapObject->FindChild("World/MapImage");
    ASSERT_TRUE(picture && picture->activeSelf());
    auto* ground = picture->GetComponent<engine::RawImage>();
    ASSERT_TRUE(ground && ground->texture());
    EXPECT_EQ(ground->texture()->width, 4);  // the picture itself, drawn on the ground
    EXPECT_FALSE(ground->mesh().empty());
    Seconds(4);
    EXPECT_NEAR(ground->color().a, 1, 0.01f);  // faded in
}

TEST_F(HuntFlowTest, CardsBeyondTheAnchorsGetNoMarker) {
    instantReply = Instants(6);
    Open();
    Seconds(61);
    ASSERT_TRUE(Map().mVenuDataResponce);
    EXPECT_EQ(Map().mVenuDataResponce->size(), 6u);
    EXPECT_EQ(Map().mMapInstantCardObjs.size(), Map().mPointsPositions.size());
}

TEST_F(HuntFlowTest, WalkingTheRadiusQueriesAtTheNextTick) {
    Script({{0, {LAT, LNG, 5, 0}}, Walked(201, 5.5)});
    Open();
    Seconds(4.8f);
    EXPECT_EQ(Requests("http://ch.test/instant/"), 0u);
    Seconds(1.2f);
    EXPECT_EQ(Requests("http://ch.test/instant/"), 1u);
}

TEST_F(HuntFlowTest, CapturingTheLastInstantCardClearsTheSetUntilTheMapShowsAgain) {
    instantReply = Instants(2);
    Open();
    Seconds(61);
    ASSERT_TRUE(Map().mVenuDataResponce);
    CardHunterPoints card;
    card.id = "i1";
    Map().DestroyInstantVenuCard(card);
    EXPECT_TRUE(Map().mVenuDataResponce);
    card.id = "venue-x";  // no marker of the set: nothing
    Map().DestroyInstantVenuCard(card);
    EXPECT_EQ(Map().mCardsCapturedCount, 1);
    card.id = "i2";
    Map().DestroyInstantVenuCard(card);
    EXPECT_FALSE(Map().mVenuDataResponce);
    EXPECT_EQ(Map().mCurrentPlaceTimer, 0);
    EXPECT_FALSE(Map().instantCheckRunning);
    Seconds(70);
    EXPECT_EQ(Requests("http://ch.test/instant/"), 1u);  // stopped while the map stays
}

TEST_F(HuntFlowTest, MovingAwayFromAPlacedSetRemovesItAndPollsAgain) {
    Script({{0, {LAT, LNG, 5, 0}}, Walked(250, 62)});
    Open();
    Seconds(61);
    ASSERT_EQ(Map().mMapInstantCardObjs.size(), 3u);
    Seconds(2);
    EXPECT_FALSE(Map().mVenuDataResponce);
    EXPECT_TRUE(Map().instantCheckRunning);
}

TEST_F(HuntFlowTest, ATapFliesToTheVenueThenLocksANearOneAndDescribesAFarOne) {
    // 0.002° north is 222 m: near within a radius of 250, far for one of 30.
    venuesReply = R"({"status":200,"data":[
        {"id":"near","radius":250,"evengt_end_time":1800000000000,"geometry":{"coordinates":[40.502,-74.25]},"properties":{"name":"N","addr":"North"}},
        {"id":"far","radius":30,"evengt_end_time":1800000000000,"geometry":{"coordinates":[40.502,-74.25]},"properties":{"name":"F","addr":"Far"}}]})";
    Open();
    Seconds(0.5f);
    engine::GameObject* venues = Manager().mapObject->FindChild("World/Venues");
    const auto tap = [&](const std::string& marker) {
        venues->FindChild(marker + "/Map_Card")->GetComponent<engine::Button>()->onClick.Raise();
        Seconds(0.5f);
    };
    tap("Far");
    EXPECT_TRUE(Manager().isStoreOpen);  // the venue panel
    EXPECT_EQ(Requests("http://ch.test/lock/"), 0u);
    Manager().HideVenueView();
    tap("North");
    EXPECT_EQ(Requests("http://ch.test/lock/near/card"), 1u);
}

// Venues one world unit (2/3 of a map unit, 0.0114441°) east and north of the user, on a map
// turned 90° and tilted 45° at the distance 10: east then lies ahead, north to the left.
TEST_F(HuntFlowTest, ATapHitsTheVenueDrawnUnderTheFingerOnATurnedTiltedMap) {
    venuesReply = R"({"status":200,"data":[
        {"id":"east","radius":30,"evengt_end_time":1800000000000,"geometry":{"coordinates":[40.5,-74.2385559]},"properties":{"name":"E","addr":"East"}},
        {"id":"north","radius":30,"evengt_end_time":1800000000000,"geometry":{"coordinates":[40.5114441,-74.25]},"properties":{"name":"N","addr":"North"}}]})";
    Open();
    screen->AddComponent<engine::Canvas>();  // taps find what a canvas draws
    auto& orbit = *Manager().mapObject->GetComponent<TouchOrbit>();
    orbit.camera.x = 90;
    orbit.camera.y = 45;
    orbit.camera.Settle(glm::vec3(0));
    Seconds(0.1f);
    const engine::Rect map = Manager().mapObject->transform().WorldRect();
    // A marker stands on its foot; its touch target's centre is 195 above it (120 of name band,
    // half of 150), times its scale: 10 / depth.
    struct Case {
        engine::Vector2 fromCentre;
        const char* opens;
    };
    const Case cases[] = {
        {{0, 109.81f + 195 * 10 / 10.7071f}, "east"},  // ahead, at the depth 10.7071
        {{-166.28f, 195}, "north"},                    // to the left, at the depth 10
        {{166.28f, 195}, ""},                          // where east would be on a map facing north
        {{0, -200}, ""},                               // south of the user: nothing stands there
    };
    for (const Case& c : cases) {
        CardHunterController::Instance->currentSelctedPoint.reset();
        engine::EventSystem::current().Tap({map.x + map.width / 2 + c.fromCentre.x, map.y + map.height / 2 + c.fromCentre.y});
        Seconds(0.6f);
        const auto& chosen = CardHunterController::Instance->currentSelctedPoint;
        EXPECT_EQ(chosen ? chosen->id : "", c.opens) << c.fromCentre.x << "," << c.fromCentre.y;
        EXPECT_EQ(Manager().isStoreOpen, *c.opens != 0);  // both are far: the venue panel
        Manager().HideVenueView();
        Seconds(0.1f);
    }
}

// Venues south of the user, on a map tilted to its start, fall towards the screen's foot: the
// map ends above the free-covers band, so none of their labels shows under it.
TEST_F(HuntFlowTest, NoVenueLabelShowsUnderTheFreeCoversBand) {
    std::string venues;
    for (int i = 1; i <= 12; ++i)
        venues += std::string(i > 1 ? "," : "") + R"({"id":"s)" + std::to_string(i) +
                  R"(","radius":30,"evengt_end_time":1800000000000,"geometry":{"coordinates":[)" + std::to_string(LAT - 0.008 * i) +
                  R"(,-74.25]},"properties":{"name":"South","addr":"S)" + std::to_string(i) + R"("}})";
    venuesReply = R"({"status":200,"data":[)" + venues + "]}";
    Open();
    screen->AddComponent<engine::Canvas>();
    Seconds(0.5f);
    const engine::Rect band = Manager().rewardpanel->transform().WorldRect();
    int below = 0;  // labels that reach down into the band's rows, drawn or not
    for (const auto& marker : Manager().mapObject->FindChild("World/Venues")->children()) {
        const engine::GameObject& label = *marker->FindChild("Band");
        engine::Rect drawn = label.transform().WorldRect();
        below += drawn.y < band.yMax() && drawn.yMax() > band.y;
        if (const auto clip = engine::ClipRect(label)) drawn = engine::Intersect(drawn, *clip);
        const engine::Rect under = engine::Intersect(drawn, band);
        EXPECT_FALSE(under.width > 0 && under.height > 0) << marker->name();
    }
    EXPECT_GT(below, 0);  // the case is there: some label would lie under the band
}

// What holds the map camera still, each alone: the orbit neither turns nor eases meanwhile.
TEST_F(HuntFlowTest, TheMapCameraHoldsStillUnderTheNotificationsAnAlertThePanelOrBlockedTouches) {
    Open();
    auto& bar = engine::GameObject::Create("TopPanel").AddComponent<TopPanel>();
    engine::GameObject::Create("Scene").AddComponent<SceneHandler>().topPanel = &bar;
    auto& orbit = *Manager().mapObject->GetComponent<TouchOrbit>();
    auto& controller = *CardHunterController::Instance;
    const std::vector<std::pair<const char*, std::function<void(bool)>>> holds = {
        {"notifications", [&](bool on) { bar.isNotificationShowing = on; }},
        {"blocked touches", [&](bool on) { controller.canBlockTouches = on; }},
        {"venue panel", [&](bool on) { Manager().isStoreOpen = on; }},
    };
    for (const auto& [what, hold] : holds) {
        hold(true);
        EXPECT_TRUE(TouchOrbit::Frozen()) << what;
        const glm::vec3 before = orbit.camera.position;
        orbit.camera.x += 90;  // as a drag would have turned it
        Seconds(0.5f);
        EXPECT_EQ(orbit.camera.position, before) << what;
        hold(false);
        EXPECT_FALSE(TouchOrbit::Frozen()) << what;
        Seconds(0.5f);
        EXPECT_NE(orbit.camera.position, before) << what;
    }
}

}  // namespace
}  // namespace game::testing
