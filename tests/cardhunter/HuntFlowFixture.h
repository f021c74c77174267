/*
 * Extends the card hunter screen with what the map and the capture need: scripted location fixes,
 * the camera permission, and replies for settings, venues, instant cards and captures.
 * HuntFlowTest installs its own configuration and HTTP handler over those of its base, and its
 * reply members are read when a request arrives, so a test sets them beforehand. CaptureFlowTest
 * adds the way to the camera view: ToCamera opens the screen, waits for the instant cards and
 * locks the first one, after which Look turns the phone and Bodies returns what was sent.
 */
#pragma once

#include "cardhunter/CardHunterShellFixture.h"

#include "src/cardhunter/capture/ARViewController.h"
#include "src/cardhunter/capture/CaptureGeometry.h"
#include "src/cardhunter/map/Maps.h"

#include "engine/device/LocationService.h"
#include "engine/device/Permissions.h"
#include "engine/device/Sensors.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game::testing {

// The user's starting place. Instants repeats these two numbers as literal text in its JSON, so
// they have to be changed together.
inline constexpr double LAT = 40.5, LNG = -74.25;

// The map over the fake client: settings, venues, instant cards and the capture answered here.
struct HuntFlowTest : CardHunterShellTest {
    HuntFlowTest() {
        // Works on a copy of the configuration that the base constructor installed, so the lock,
        // user, store and reduce addresses stay in force.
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
        // This handler takes over from the one set by the base constructor, so lock, picture, user
        // and store requests need their answers here again. The prefixes venues/ and venue/ part
        // before the slash, so neither catches requests meant for the other.
        http->SetHandler([this](const engine::HttpRequest& request) -> std::optional<engine::FakeReply> {
            const std::string& url = request.url;
            if (url.starts_with("http://ch.test/settings"))
                return engine::FakeReply::Text(R"({"status":200,"timestamp":1700000000,"data":{"instant_radius_in_meters":200,"instant_time_in_sec":60}})");
            if (url.starts_with("http://ch.test/venues/")) return engine::FakeReply::Text(venuesReply);
            if (url.starts_with("http://ch.test/instant/")) return engine::FakeReply::Text(instantReply);
            if (url.starts_with("http://ch.test/venue/")) {
                engine::FakeReply reply = engine::FakeReply::Text(captureReply);
                // A value above 0 holds the capture reply back, so a test can act while the
                // capture is still pending.
                reply.delayPolls = captureDelayPolls;
                return reply;
            }
            if (url.starts_with("http://ch.test/lock/")) return engine::FakeReply::Text(lockReply);
            if (url.starts_with("http://cards.test/")) return engine::FakeReply::Text(Png(4, 4));
            if (url.starts_with("http://ch.test/user"))
                return engine::FakeReply::Text(R"({"status":200,"timestamp":1700000000,"data":{"combo":{"b_cvrs":)" +
                                               std::to_string(sleeves) + R"(,"i_cvrs":0}}})");
            // The store is refused without any data, so freeTime has no effect in these tests.
            if (url.starts_with("http://ch.test/store")) return engine::FakeReply::Text(R"({"status":500})");
            return engine::FakeReply::Text(R"({"status":200,"timestamp":1700000000})");
        });
    }
    ~HuntFlowTest() override {
        // Location and gyroscope are shared by the whole process, so a script or an attitude left
        // behind would reach the next test.
        engine::LocationService::Instance().Reset();
        engine::Gyroscope::Instance() = {};
    }
    // Gives the places i1, i2 and so on, all at the user's starting position with a radius of 200
    // and the same picture. A count of 0 gives an empty list, as the comma is written only before
    // the second and later entries.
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
    // Needs an opened screen whose map object exists, because both are dereferenced here.
    Maps& Map() const { return *Manager().mapObject->GetComponent<Maps>(); }
    // The fixes from the location service's start (the map's, two seconds after opening).
    static void Script(std::vector<engine::LocationScript::Fix> fixes) {
        engine::LocationScript script;
        script.fixes = std::move(fixes);
        engine::LocationService::Instance().Script(script);
    }
    // The user's position after walking this far north, from afterSeconds of the service on.
    static engine::LocationScript::Fix Walked(double northMetres, double afterSeconds) {
        // One degree of latitude is taken as 111195 metres, so 1111.95 metres north add 0.01
        // degrees. The longitude stays the same.
        return {afterSeconds, {LAT + northMetres / 111195.0, LNG, 5, 0}};
    }

    std::string venuesReply = R"({"status":200,"data":[]})";
    std::string instantReply = Instants(3);
    std::string captureReply = R"({"status":200,"data":"c1","reward":{"type":"coins","count":50}})";
    int captureDelayPolls = 0;
    int sleeves = 3;
};

// Takes the instant card i1 to the camera view with these sleeves.
struct CaptureFlowTest : HuntFlowTest {
    ARViewController& ToCamera() {
        Open();
        // This outlasts the 60 seconds of instant_time_in_sec in the settings reply, so that the
        // map holds its cards by the time Lock reads them.
        Seconds(61);
        return Lock(0);
    }
    // From the map, the instant card of this place in the reply to the camera view.
    ARViewController& Lock(std::size_t card) {
        auto& controller = *CardHunterController::Instance;
        // card counts from 0 in the order of the reply, so 0 picks i1. With the default three
        // cards, 2 is the highest index that can be used.
        controller.currentSelctedPoint = Map().mVenuDataResponce->at(card);
        controller.LockSelectedPoint();
        Seconds(0.5f);
        // An EXPECT, because ASSERT can only be used in functions that return void, and this one
        // has to return the view.
        EXPECT_EQ(Manager().currentstate, CardHunterState::ArView);
        return *ARViewController::Instance;
    }
    // The gyroscope reports the phone turned to yaw and pitch.
    static void Look(float yaw, float pitch) { engine::Gyroscope::Instance().attitude = CaptureLook{yaw, pitch}.ToAttitude(); }
    // Matches the complete address, whereas Requests takes a prefix. A request without a body adds
    // an empty string, so the entries still line up with the requests sent.
    std::vector<std::string> Bodies(const std::string& url) const {
        std::vector<std::string> bodies;
        for (const auto& request : http->Requests())
            if (request.url == url) bodies.emplace_back(request.body ? std::string(request.body->begin(), request.body->end()) : "");
        return bodies;
    }
};

}  // namespace game::testing
