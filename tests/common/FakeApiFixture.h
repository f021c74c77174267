#pragma once

#include "src/base/AppConfig.h"
#include "src/base/MainThreadQueue.h"
#include "src/net/APIHandler.h"
#include "common/FakeNetOffers.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/DeviceFolders.h"
#include "engine/device/ScratchFolder.h"
#include "engine/net/FakeHttpClient.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// A REST client over the fake HTTP client, in a world of its own, with the alerts it raises
// recorded and the device folders in a scratch folder. A fixture sets the settings it needs.
struct FakeApiTest : ::testing::Test {
    FakeApiTest() {
        engine::DeviceFolders::SetPersistent(folder.File("data"));
        engine::DeviceFolders::SetTemporaryCache(folder.File("cache"));
        auto client = std::make_unique<engine::FakeHttpClient>();
        http = client.get();
        api.Init(std::move(client));
        api.SetLocalClock([] { return 1000.0; });
    }
    ~FakeApiTest() override {
        game::MainThreadQueue::Clear();
        game::AppConfig::SetInstance(std::nullopt);
        engine::DeviceFolders::SetPersistent("");
        engine::DeviceFolders::SetTemporaryCache("");
    }

    void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) world.Step(1.0f / 60.0f);
    }
    // Answers every request with text.
    void AnswerAll(std::string text, int status = 200) {
        http->SetHandler([text = std::move(text), status](const engine::HttpRequest&) {
            return engine::FakeReply::Text(text, status);
        });
    }
    const engine::HttpRequest& Last() const { return http->Requests().back(); }
    static std::string Body(const engine::HttpRequest& request) {
        return request.body ? std::string(request.body->begin(), request.body->end()) : std::string();
    }

    engine::testing::ScratchFolder folder;
    engine::World world;
    game::APIHandler& api = engine::GameObject::Create("APIHandler").AddComponent<game::APIHandler>();
    engine::FakeHttpClient* http = nullptr;
    std::vector<std::string> alerts;
    FakeInformationAlert alertQueue{[this](const std::string& title, const std::string& message, std::function<void(bool)>) {
        alerts.push_back(title + ": " + message);
    }};
};

}  // namespace testing_support
