#include "cardhunter/CardHunterShellFixture.h"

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

constexpr double LAT = 40.5, LNG = -74.25;

// The map over the fake client: settings, venues, instant cards and the capture answered here.
struct HuntFlowTest : CardHunterShellTest {
    HuntFlowTest() {
        AppConfig config = *AppConfig::Instance();
        config.CardHunterSettings = "http://ch.test/settings";
        config.GetFeaturePoints = "http://ch.test/venues/";
        config.CardHunterUserInstantCardVenu = "http://ch.test/instant/";
        config.CaptureCard = "http://ch.test/venue/";
        config.staticMapURL = "http://cards.test/staticmap?";
        config.staticMapKey = "map-key";
        AppConfig::SetInstance(config);
        Script({{0, {LAT, LNG, 5, 0}}});
        engine::Permissions::Instance().SetGranted(CardHunterController::CAMERA_PERMISSION, true);
        http->SetHandler([this](const engine::HttpRequest& request) -> std::optional<engine::FakeReply> {
            const std::string& url = request.url;
            if (url.starts_with("http://ch.test/settings"))
                return engine::FakeReply::Text(R"({"status":200,"timestamp":1700000000,"data":{"instant_radius_in_meters":200,"instant_time_in_sec":60}})");
            if (url.starts_with("http://ch.test/venues/")) return engine::FakeReply::Text(venuesReply);
            if (url.starts_with("http://ch.test/instant/")) return engine::FakeReply::Text(instantReply);
            if (url.starts_with("http://ch.test/venue/")) return engine::FakeReply::Text(captureReply);
            if (url.starts_with("http://ch.test/lock/")) return engine::FakeReply::Text(lockReply);
            if (url.starts_with("http://cards.test/")) return engine::FakeReply::Text(Png(4, 4));
            if (url.starts_with("http://ch.test/user"))
                return engine::FakeReply::Text(R"({"status":200,"timestamp":1700000000,"data":{"combo":{"b_cvrs":)" +
                                               std::to_string(sleeves) + R"(,"i_cvrs":0}}})");
            if (url.starts_with("http://ch.test/store")) return engine::FakeReply::Text(R"({"status":500})");
            return engine::FakeReply::Text(R"({"status":200,"timestamp":1700000000})");
        });
    }
    ~HuntFlowTest() override {
        engine::LocationService::Instance().Reset();
        engine::Gyroscope::Instance() = {};
    }
    static std::string Instants(int count) {
        std::string list;
        for (int i = 1; i <= count; ++i)
            list += std::string(i > 1 ? "," : "") + R"({"id":"i)" + std::to_string(i) +
                    R"(","radius":200,"geometry":{"coordinates":[40.5,-74.25]},"properties":{"img_url":"http://cards.test/i.png"}})";
        return R"({"status":200,"data":[)" + list + "]}";
    }
    std::size_t Requests(const std::string& prefix) const {
        std::size_t n = 0;
        for (const auto& request : http->Requests()) n += request.url.starts_with(prefix);
        return n;
    }
    Maps& Map() const { return *Manager().mapObject->GetComponent<Maps>(); }
    // The fixes from the location service's start (the map's, two seconds after opening).
    static void Script(std::vector<engine::LocationScript::Fix> fixes) {
        engine::LocationScript script;
        script.fixes = std::move(fixes);
        engine::LocationService::Instance().Script(script);
    }
    // The user's position after walking this far north, from afterSeconds of the service on.
    static engine::LocationScript::Fix Walked(double northMetres, double afterSeconds) {
        return {afterSeconds, {LAT + northMetres / 111195.0, LNG, 5, 0}};
    }

    std::string venuesReply = R"({"status":200,"data":[]})";
    std::string instantReply = Instants(3);
    std::string captureReply = R"({"status":200,"data":"c1","reward":{"type":"coins","count":50}})";
    int sleeves = 3;
};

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

// Takes the instant card i1 to the camera view with these sleeves.
struct CaptureFlowTest : HuntFlowTest {
    ARViewController& ToCamera() {
        Open();
        Seconds(61);
        auto& controller = *CardHunterController::Instance;
        controller.currentSelctedPoint = Map().mVenuDataResponce->front();
        controller.LockSelectedPoint();
        Seconds(0.5f);
        EXPECT_EQ(Manager().currentstate, CardHunterState::ArView);
        return *ARViewController::Instance;
    }
    std::vector<std::string> Bodies(const std::string& url) const {
        std::vector<std::string> bodies;
        for (const auto& request : http->Requests())
            if (request.url == url) bodies.emplace_back(request.body ? std::string(request.body->begin(), request.body->end()) : "");
        return bodies;
    }
};

TEST_F(CaptureFlowTest, ThreeMissesSpendThreeSleevesWithTheSameBody) {
    ARViewController& view = ToCamera();
    for (int i = 0; i < 3; ++i) {
        view.capturetime = 3;  // side on
        view.AngleCapture();
        Seconds(1.1f);
    }
    EXPECT_EQ(view.attempts, 3);
    EXPECT_EQ(CardHunterController::Instance->baseCovers(), 0);
    EXPECT_EQ(Bodies("http://ch.test/reduce"), std::vector<std::string>(3, R"({"attributes":{"i_cvrs":0,"b_cvrs":1}})"));
    EXPECT_EQ(Requests("http://ch.test/venue/"), 0u);
}

TEST_F(CaptureFlowTest, AHitCapturesWithoutSpendingOnTheServerAndAddsItsReward) {
    ARViewController& view = ToCamera();
    const int coins = dataHandler.userDataModel->score.coins;
    view.capturetime = 0.2f;
    view.AngleCapture();
    Seconds(0.2f);
    EXPECT_EQ(Requests("http://ch.test/reduce"), 0u);
    EXPECT_EQ(Requests("http://ch.test/venue/i1/card/c1/capture"), 1u);
    EXPECT_EQ(dataHandler.userDataModel->score.coins, coins + 50);
    EXPECT_EQ(CardHunterController::Instance->baseCovers(), 2);
    Seconds(10);
    EXPECT_EQ(Manager().currentstate, CardHunterState::Map);
    EXPECT_EQ(Map().mCardsCapturedCount, 1);
}

TEST_F(CaptureFlowTest, WithoutCoversTheCaptureOpensTheStoreAndCountsNoAttempt) {
    sleeves = 0;
    lockReply = LockReply("gold");  // no covers check at the lock
    ARViewController& view = ToCamera();
    CardHunterController::Instance->coverType = CoverType::baseCover;
    view.capturetime = 0;
    view.AngleCapture();
    Seconds(0.2f);
    EXPECT_EQ(view.attempts, 0);
    EXPECT_TRUE(Manager().isStoreOpen);
    EXPECT_EQ(Requests("http://ch.test/venue/"), 0u);
}

TEST_F(CaptureFlowTest, TheCountdownEndReturnsToTheMapHalfASecondLater) {
    ToCamera();
    Seconds(119.5f);
    EXPECT_EQ(Manager().currentstate, CardHunterState::ArView);
    Seconds(1.5f);
    EXPECT_EQ(Manager().currentstate, CardHunterState::Map);
}

TEST_F(CaptureFlowTest, WithoutGyroscopeDataTheCardStandsStraightAhead) {
    ARViewController& view = ToCamera();
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(view.cardYaw, 0);
    EXPECT_FLOAT_EQ(view.cardPivot->transform().anchoredPosition().x, 0);
}

TEST_F(CaptureFlowTest, TheClockTicksAloudFromThirtySecondsLeftAndFallsSilentAtTheEnd) {
    ARViewController& view = ToCamera();  // 119.5 s left
    const engine::Ref<SoundSource> tick = view.timeClickAudioSource;
    ASSERT_TRUE(tick);
    EXPECT_TRUE(tick->isPlaying());
    EXPECT_TRUE(tick->audio.mute());
    Seconds(88);  // 31.5 s left
    EXPECT_TRUE(tick->audio.mute());
    Seconds(2);  // 29.5 s left
    EXPECT_FALSE(tick->audio.mute());
    Seconds(29.7f);  // the end: muted at once, gone with the view half a second later
    ASSERT_TRUE(tick);
    EXPECT_TRUE(tick->audio.mute());
    Seconds(1);
    EXPECT_FALSE(tick);
}

// Three sleeves: each roll brings in the waiting count (a cover fewer) and sends the shown one
// down, to come back above it with one cover fewer again.
TEST_F(CaptureFlowTest, TheCoverCounterRollsAtAMissAndAtAHit) {
    ARViewController& view = ToCamera();
    const auto place = [](const engine::Ref<engine::Text>& label) {
        return std::pair{label->text(), label->transform().anchoredPosition().y};
    };
    const engine::Ref<engine::Text> first = view.coversCountText[0], second = view.coversCountText[1];
    EXPECT_EQ(place(first), (std::pair<std::string, float>{"3", 6}));
    EXPECT_EQ(place(second), (std::pair<std::string, float>{"2", 121}));
    view.capturetime = 3;  // side on: a miss
    view.AngleCapture();
    Seconds(0.6f);
    EXPECT_EQ(place(second), (std::pair<std::string, float>{"2", 6}));
    EXPECT_EQ(place(first), (std::pair<std::string, float>{"1", 121}));
    EXPECT_EQ(view.coversCountText[0].get(), second.get());
    Seconds(0.6f);
    view.capturetime = 0.2f;  // facing: a hit
    view.AngleCapture();
    Seconds(0.6f);
    EXPECT_EQ(place(first), (std::pair<std::string, float>{"1", 6}));
    EXPECT_EQ(place(second), (std::pair<std::string, float>{"0", 121}));
}

TEST_F(CaptureFlowTest, AHitSilencesTheClockAndTellsTheAttributionService) {
    auto attribution = std::make_unique<engine::StandInAttribution>();
    engine::StandInAttribution& told = *attribution;
    engine::AttributionService::SetCurrent(std::move(attribution));
    ARViewController& view = ToCamera();
    const engine::Ref<SoundSource> tick = view.timeClickAudioSource;
    view.capturetime = 0.2f;
    view.AngleCapture();
    Seconds(0.2f);
    EXPECT_FALSE(tick);
    ASSERT_EQ(told.Events().size(), 1u);
    EXPECT_EQ(told.Events()[0].name, "card_hunter");
    EXPECT_EQ(told.Events()[0].values, (std::map<std::string, std::string>{{"status", "Success"}}));
    engine::AttributionService::SetCurrent(nullptr);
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
