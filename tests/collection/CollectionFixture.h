#pragma once

#include "common/FakeApiFixture.h"
#include "common/TestSecrets.h"

#include "src/base/AppConfig.h"
#include "src/base/MainThreadQueue.h"
#include "src/net/APIHandler.h"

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

// The devserver's paths of each album service at base, as config/app.json names them.
inline std::function<std::string(const char* service)> CollectionDevServerPaths(const std::string& base) {
    return [base](const char* service) -> std::string {
        const std::string name = service;
        if (name == "stage") return base + "/catalogue-service";
        if (name == "shop") return base + "/inventory-service";
        if (name == "meta") return base + "/card-meta-service";
        if (name == "inventory") return base + "/user-inventory-service";
        return base + "/cardback-service";
    };
}

// The album's REST client over the fake HTTP client.
struct CollectionTest : testing_support::FakeApiTest {
    CollectionTest() {
        AppConfig::SetInstance(CollectionTestConfig([](const char* service) -> std::string {
            const std::string name = service;
            return name == "meta" ? "http://meta.test/v4/user/cardMetas" : "http://" + name + ".test";
        }));
    }
};

}  // namespace game::testing
