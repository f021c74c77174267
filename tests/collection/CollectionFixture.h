#pragma once

#include "common/TestSecrets.h"

#include "src/base/AppConfig.h"
#include "src/base/MainThreadQueue.h"
#include "src/net/APIHandler.h"
#include "src/net/NetServices.h"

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

namespace game::testing {

// The settings of the album's services; each base URL is named by the function given.
inline AppConfig CollectionTestConfig(const std::function<std::string(const char* service)>& base) {
    AppConfig config;
    config.remoteConfigURLForStaging = base("stage");
    config.remoteConfigURLForPurchaseWithCoin = base("shop");
    config.remoteConfigURLForUserCardMeta = base("meta");
    config.remoteConfigURLForCardBack = base("back");
    config.userInventoryURL = base("inventory");
    config.TOKEN_DATA_PATH = "/token.dat";
    config.LINK_TOKEN_PATH = "/link.dat";
    testing_support::SetTestSecrets(config);
    return config;
}

// A REST client over the fake HTTP client, in a world of its own, with the alerts it raises
// recorded and the persistent folder in a scratch folder.
struct CollectionTest : ::testing::Test {
    CollectionTest() {
        engine::DeviceFolders::SetPersistent(folder.File("data"));
        engine::DeviceFolders::SetTemporaryCache(folder.File("cache"));
        AppConfig::SetInstance(CollectionTestConfig([](const char* service) -> std::string {
            const std::string name = service;
            return name == "meta" ? "http://meta.test/v4/user/cardMetas" : "http://" + name + ".test";
        }));
        NetServices::Reset();
        NetServices::ShowInformationAlert = [this](const std::string& title, const std::string& message,
                                                   std::function<void(bool)>) { alerts.push_back(title + ": " + message); };
        auto client = std::make_unique<engine::FakeHttpClient>();
        http = client.get();
        api.Init(std::move(client));
        api.SetLocalClock([] { return 1000.0; });
    }
    ~CollectionTest() override {
        MainThreadQueue::Clear();
        NetServices::Reset();
        AppConfig::SetInstance(std::nullopt);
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
    APIHandler& api = engine::GameObject::Create("APIHandler").AddComponent<APIHandler>();
    engine::FakeHttpClient* http = nullptr;
    std::vector<std::string> alerts;
};

}  // namespace game::testing
