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

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game::testing {

// The store's REST client over the fake HTTP client, each service at a base URL of its own,
// with the alerts it raises recorded.
struct StoreEndpointTest : ::testing::Test {
    StoreEndpointTest() {
        engine::DeviceFolders::SetPersistent(folder.File("data"));
        engine::DeviceFolders::SetTemporaryCache(folder.File("cache"));
        AppConfig config;
        config.remoteConfigURLForBanners = "http://banners.test/b";
        config.remoteConfigURLForDeals = "http://deals.test/home";
        config.remoteConfigURLForPurchaseWithCoin = "http://shop.test";
        config.remoteConfigURLForStoreBrand = "http://brand.test";
        config.remoteConfigURLForStoreBrandv4 = "http://brand.test/v4";
        config.remoteConfigURLForStaging = "http://stage.test";
        config.remoteConfigURLForStoreDeals = "http://deals.test/store";
        config.TOKEN_DATA_PATH = "/token.dat";
        config.LINK_TOKEN_PATH = "/link.dat";
        testing_support::SetTestSecrets(config);
        AppConfig::SetInstance(config);
        NetServices::Reset();
        NetServices::ShowInformationAlert = [this](const std::string& title, const std::string& message,
                                                   std::function<void(bool)>) { alerts.push_back(title + ": " + message); };
        auto client = std::make_unique<engine::FakeHttpClient>();
        http = client.get();
        api.Init(std::move(client));
        api.SetLocalClock([] { return 1000.0; });
    }
    ~StoreEndpointTest() override {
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
    void AnswerAll(std::string text) {
        http->SetHandler([text = std::move(text)](const engine::HttpRequest&) { return engine::FakeReply::Text(text); });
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
