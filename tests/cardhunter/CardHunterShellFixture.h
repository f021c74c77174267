/*
 * Builds the surroundings of the card hunter screen over a fake HTTP client: configuration, user,
 * services and templates are all in place before a screen is created. Open then creates the screen
 * and lets its first replies arrive, and tests look at it through screen, Manager and TextAt. The
 * HTTP handler reads lockReply and freeTime when a request comes in, so a test changes them before
 * it triggers that request.
 */
#pragma once

#include "engine/device/Preferences.h"

#include "core/DataHandlerFixture.h"
#include "core/mediacache/MediaCacheFixture.h"

#include "src/cardhunter/CardHunterController.h"
#include "src/cardhunter/CardHunterTemplates.h"
#include "src/cardhunter/CardHunterUiManager.h"
#include "src/cardhunter/records/CoversStoreData.h"
#include "src/cardhunter/StoreComboScrollView.h"
#include "src/core/GameServices.h"
#include "src/core/hub/GameManager.h"
#include "src/net/NetworkCheck.h"

#include "engine/resources/Resources.h"
#include "engine/tasks/WorkerPool.h"
#include "engine/ui/Text.h"

#include <string>

namespace game::testing {

// The card-hunter screen over the fake HTTP client, with a user of 250 coins.
struct CardHunterShellTest : DataHandlerTest {
    CardHunterShellTest() {
        AppConfig config = TestConfig();
        config.GetUserDetails = "http://ch.test/user";
        config.storeUrl = "http://ch.test/store";
        config.ClaimCovers = "http://ch.test/claim";
        config.LockCard = "http://ch.test/lock/";
        config.ReduceCoversToUser = "http://ch.test/reduce";
        config.imageHosts = "cards.test";
        AppConfig::SetInstance(config);
        gameManager.SetAPIHandler(&api);
        NetworkCheck::DeviceReachability().SetReachable(true);
        UserDetailsResponseModel user;
        user.user_id = "me";
        user.score.coins = 250;
        dataHandler.userDataModel = user;
        GameServices::Current().Attach(&api, &dataHandler, nullptr);
        api.SetLocalClock([] { return 1000.0; });
        engine::Preferences::Instance().SetString("CardHunterTutorial", "1");  // seen
        RegisterCardHunterTemplates();
        RegisterStoreComboTemplate();
        // The first matching prefix decides. Addresses that match none, such as claim and reduce,
        // get the last reply, which grants 2 base covers and 1 insert cover.
        http->SetHandler([this](const engine::HttpRequest& request) {
            if (request.url.starts_with("http://ch.test/lock/")) return engine::FakeReply::Text(lockReply);
            if (request.url.starts_with("http://cards.test/")) return engine::FakeReply::Text(Png(4, 4));
            if (request.url.starts_with("http://ch.test/user"))
                return engine::FakeReply::Text(R"({"status":200,"timestamp":1700000000,"data":{"combo":{"b_cvrs":0,"i_cvrs":2}}})");
            if (request.url.starts_with("http://ch.test/store"))
                return engine::FakeReply::Text(R"({"status":200,"timestamp":1700000000,"data":{"freeTime":)" + freeTime + "}}");
            return engine::FakeReply::Text(R"({"status":200,"timestamp":1700000000,"data":{"b_cvrs":2,"i_cvrs":1}})");
        });
    }
    ~CardHunterShellTest() override {
        // Jobs still running could use the services, so the pool is drained before they are
        // detached.
        engine::WorkerPool::Instance().WaitIdle();
        GameServices::Current().Detach();
    }

    // The time is cut to whole frames of 1/60 second, so 0.1 makes 6. Draining the workers before
    // each step makes their results available to that frame, whatever the thread timing.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            engine::WorkerPool::Instance().WaitIdle();
            world.Step(1.0f / 60.0f);
        }
    }
    std::string TextAt(const std::string& path) const { return TextAt2(*screen, path); }
    static std::string TextAt2(engine::GameObject& root, const std::string& path) {
        engine::GameObject* object = root.FindChild(path);
        // A missing object or text component yields a marker with its path, so a failed comparison
        // names what was not found.
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<missing " + path + ">";
    }
    // A bundle of two sleeves for price coins.
    static ComboDetail SleevesCombo(int price) {
        ComboDetail combo;
        combo._id = "s";
        combo.nm = "Sleeves";
        combo.price_type = 1;
        combo.price = price;
        combo.b_cvrs = 2;
        return combo;
    }
    // Usable only after Open, since screen is null until then.
    CardHunterUiManager& Manager() const { return *screen->FindChild("UImanger")->GetComponent<CardHunterUiManager>(); }
    void Open() {
        screen = engine::Resources::Instantiate(CardHunterController::TEMPLATE_PATH);
        ASSERT_TRUE(screen);
        // These 150 frames let the user and store replies arrive and the map appear before a test
        // looks at the screen.
        Seconds(2.5f);
    }

    // A lock reply for a card of this type.
    static std::string LockReply(const std::string& cardType, const std::string& picture = "http://cards.test/pics/c1.png") {
        return R"({"status":200,"timestamp":1700000000,"data":{"card_id":"c1","card_type":")" + cardType +
               R"(","image_url":")" + picture + R"("}})";
    }

    // Member initialisers run before the constructor body, so this object already exists when the
    // body hands it the API.
    GameManager& gameManager = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    std::string lockReply = LockReply("base");
    // Kept as text because it is pasted into the store reply as a JSON number. It is in
    // milliseconds, so the default is a wait of 90 seconds.
    std::string freeTime = "90000";
    engine::GameObject* screen = nullptr;
};

}  // namespace game::testing
