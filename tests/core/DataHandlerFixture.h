/*
 * Runs a DataHandler against an APIHandler whose HTTP client is a fake, so tests can script
 * replies and count requests. RecordingHub takes the place of the rest of the game and keeps calls
 * in public fields instead of acting on them, apart from handing out the API handler and queueing
 * main-thread actions. The fixture sets up the folders and the config before it starts the API
 * handler, and resets this shared state at the end. Tests step the world through Frames to let
 * replies come in.
 */
#pragma once

#include "common/TestSecrets.h"

#include "src/base/AppConfig.h"
#include "src/core/DataHandler.h"
#include "src/core/DataHandlerHub.h"
#include "src/net/APIHandler.h"
#include "src/base/MainThreadQueue.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/DeviceFolders.h"
#include "engine/device/ScratchFolder.h"
#include "engine/net/FakeHttpClient.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game::testing {

// A hub that records what the user state asks of it.
struct RecordingHub : DataHandlerHub {
    struct CoinsAnimation {
        int coinsToAdd;
        int coinsTotalCount;
        bool isCoinsDeduction;
        // Lets whole lists of recorded animations be compared in one check.
        bool operator==(const CoinsAnimation&) const = default;
    };
    struct AnalyticsEvent {
        std::string name;
        // ordered_json keeps keys in the order they were added, so a test can compare the dumped
        // text.
        nlohmann::ordered_json parameters;
    };

    APIHandler* GetAPIHandler() override { return api; }
    // The delay is noted and no level check follows, so a test calls CheckForLevelUp itself.
    void InvokeUpdateXP(float delay) override { levelCheckDelays.push_back(delay); }
    // Goes to the real queue instead of running at once, so the action waits there until the queue
    // is run.
    void PostToMainThread(std::function<void()> action) override { MainThreadQueue::Enqueue(std::move(action)); }
    void StartCoinsAnimation(int coinsToAdd, int coinsTotalCount, bool isCoinsDeduction) override {
        coinAnimations.push_back({coinsToAdd, coinsTotalCount, isCoinsDeduction});
    }
    void SetXPMove() override { ++xpMoves; }
    void StartLevelUp(const std::optional<engine::Color>& levelColor) override { levelUps.push_back(levelColor); }
    void SetLevelFill() override { ++levelFills; }
    void PlaySound(ESoundEffect effect) override { sounds.push_back(effect); }
    void FireAnalyticsEvent(const std::string& eventName, const nlohmann::ordered_json& parameters) override {
        analytics.push_back({eventName, parameters});
    }

    // Null until the fixture's constructor body sets it; a hub that a test makes on its own has no
    // API handler.
    APIHandler* api = nullptr;
    std::vector<float> levelCheckDelays;
    std::vector<CoinsAnimation> coinAnimations;
    int xpMoves = 0;
    std::vector<std::optional<engine::Color>> levelUps;
    int levelFills = 0;
    std::vector<ESoundEffect> sounds;
    std::vector<AnalyticsEvent> analytics;
};

inline AppConfig TestConfig() {
    AppConfig config;
    config.remoteConfigURLForUser = "http://test/user";
    config.remoteConfigURLForStaging = "http://test/catalogue";
    config.GetUnlockedModules = "http://test/modules";
    config.GetStreakRewards = "http://test/streaks";
    config.GetUserDetails = "http://test/details";
    config.TOKEN_DATA_PATH = "/token.dat";
    config.LINK_TOKEN_PATH = "/link.dat";
    testing_support::SetTestSecrets(config);
    return config;
}

// The user state on a real REST client over the fake HTTP client, in a world of its own.
struct DataHandlerTest : ::testing::Test {
    DataHandlerTest() {
        engine::DeviceFolders::SetPersistent(folder.File("data"));
        engine::DeviceFolders::SetTemporaryCache(folder.File("cache"));
        AppConfig::SetInstance(TestConfig());
        auto client = std::make_unique<engine::FakeHttpClient>();
        // Taken before the move, because the client is handed over to api; the pointer is usable
        // only while that client lives.
        http = client.get();
        api.Init(std::move(client));
        hub.api = &api;
    }
    ~DataHandlerTest() override {
        // The queue, the config and the folders are reached through static calls, so what one test
        // leaves there would reach the next.
        MainThreadQueue::Clear();
        AppConfig::SetInstance(std::nullopt);
        engine::DeviceFolders::SetPersistent("");
        engine::DeviceFolders::SetTemporaryCache("");
    }

    void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) world.Step(1.0f / 60.0f);
    }
    // The data goes in as raw JSON text: [] gives an empty array, while a string has to bring its
    // own quotes.
    static std::string Envelope(const std::string& data, int status = 200) {
        return R"({"status":)" + std::to_string(status) + R"(,"message":"m","timestamp":"1700000000","data":)" +
               data + "}";
    }
    // A user with these counters.
    static UserDetailsResponseModel User(int coins = 0, int xp = 0, int level = 1, std::string source = "Email") {
        UserDetailsResponseModel user;
        user.user_id = "u1";
        user.source = std::move(source);
        user.score.coins = coins;
        user.score.xp_points = xp;
        user.score.level = level;
        return user;
    }
    std::size_t RequestCount() const { return http->Requests().size(); }

    // Members are built in this order, so the world exists before the component is created, and
    // the hub before the handler that takes it.
    engine::testing::ScratchFolder folder;
    engine::World world;
    APIHandler& api = engine::GameObject::Create("APIHandler").AddComponent<APIHandler>();
    engine::FakeHttpClient* http = nullptr;
    RecordingHub hub;
    DataHandler dataHandler{hub};
};

}  // namespace game::testing
