#pragma once

#include "src/base/AppConfig.h"
#include "src/net/APIHandler.h"
#include "src/net/AccountModels.h"

#include "common/DevServerApiFixture.h"

#include "engine/device/DeviceFolders.h"
#include "engine/device/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {

// The trade and auction operations on libcurl against the devserver, which records every
// request; signed in as a new guest so that the devserver knows the viewer.
class MarketDevServerTest : public testing_support::DevServerApiTest {
protected:
    MarketDevServerTest() {
        engine::DeviceFolders::SetPersistent(folder.File("data"));
        engine::DeviceFolders::SetTemporaryCache(folder.File("cache"));
        AppConfig config;
        config.remoteConfigURLForLogin = base + "/auth";
        config.remoteConfigURLForTrade = base + "/trade-service/";
        config.remoteConfigURLForPurchaseWithCoin = base + "/inventory-service";
        config.remoteConfigURLForCreateAuction = base + "/auction-service/create";
        config.remoteConfigURLForAuction = base + "/auction-service/auctions";
        config.remoteConfigURLForMyAuction = base + "/auction-service/my-auctions";
        config.TOKEN_DATA_PATH = "/token.dat";
        config.LINK_TOKEN_PATH = "/link.dat";
        Use(config);
    }
    ~MarketDevServerTest() override {
        engine::DeviceFolders::SetPersistent("");
        engine::DeviceFolders::SetTemporaryCache("");
    }

    // Signs in as the guest and keeps the token; the devserver then answers as that user.
    std::string SignIn(const std::string& guestId) {
        bool done = false;
        std::string token;
        api.UserLogin(GuestLoginModel{.guestId = guestId}, true, [&](bool ok, std::optional<TokenModel> model) {
            done = true;
            if (!ok || !model) return;
            model->isLoggedIn = true;
            token = model->token;
            api.WriteToken(*model);
        });
        EXPECT_TRUE(WaitFor([&] { return done; }));
        return token;
    }

    engine::testing::ScratchFolder folder;
};

}  // namespace game::testing
