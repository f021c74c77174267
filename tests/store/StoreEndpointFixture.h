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

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game::testing {

// The store's REST client over the fake HTTP client, each service at a base URL of its own,
// with the alerts it raises recorded.
struct StoreEndpointTest : testing_support::FakeApiTest {
    StoreEndpointTest() {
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
    }
};

}  // namespace game::testing
