/*
 * Drives the game's own store client against a local devserver to show that a coin purchase whose
 * reply is lost can be sent again without a second charge. The constructor logs a guest in and
 * keeps the token. Buy and OwnedPackIds go through StoreAPI and wait for its callbacks, while
 * Coins reads the balance with a plain HTTP client of its own. The test arms the server to lose a
 * reply, buys, repeats the purchase, and compares packs and coins after both attempts.
 */
#include "src/base/AppConfig.h"
#include "src/model/PackDetail.h"
#include "src/model/PackRecords.h"
#include "src/net/APIHandler.h"
#include "src/net/AccountModels.h"
#include "src/net/CoinPurchase.h"
#include "src/store/StoreAPI.h"

#include "common/DevServerApiFixture.h"

#include "engine/device/DeviceFolders.h"
#include "engine/device/ScratchFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// A pack purchase on libcurl against the devserver, whose reply the server loses after it took
// the coins (its hook for lost replies), then the same purchase id sent again.
class StoreLostReplyDevServerTest : public testing_support::DevServerApiTest {
protected:
    // Folders and URLs are set before the login, so the login goes to the devserver and the device
    // paths point into this test's own scratch folder.
    StoreLostReplyDevServerTest() {
        engine::DeviceFolders::SetPersistent(folder.File("data"));
        engine::DeviceFolders::SetTemporaryCache(folder.File("cache"));
        AppConfig config;
        config.remoteConfigURLForLogin = base + "/auth";
        config.remoteConfigURLForPurchaseWithCoin = base + "/inventory-service";
        config.TOKEN_DATA_PATH = "/token.dat";
        config.LINK_TOKEN_PATH = "/link.dat";
        Use(config);
        bool done = false;
        api.UserLogin(GuestLoginModel{.guestId = "lost-reply"}, true, [&](bool ok, std::optional<TokenModel> model) {
            done = true;
            if (!ok || !model) return;
            model->isLoggedIn = true;
            token = model->token;
            api.WriteToken(*model);
        });
        // The callback holds references to this constructor's locals, so the wait must come before
        // they go out of scope.
        EXPECT_TRUE(WaitFor([&] { return done; }));
    }
    ~StoreLostReplyDevServerTest() override {
        engine::DeviceFolders::SetPersistent("");
        engine::DeviceFolders::SetTemporaryCache("");
    }

    // Gives -1 when no reply came or the score has no coins, which keeps a failed read apart from
    // a balance of zero.
    int Coins() const {
        httplib::Client client(base);
        auto reply = client.Get("/user-service/v4/user", {{"Authorization", "Bearer " + token}});
        return reply ? nlohmann::json::parse(reply->body, nullptr, false)["data"]["score"].value("coins", -1) : -1;
    }
    struct Outcome {
        bool answered = false, ok = false, isTimeout = false;
        std::vector<std::string> packIds;
    };
    Outcome Buy(const std::string& body) {
        Outcome outcome;
        StoreAPI(&api).PurchasePackWithCoins(true, body, [&](bool ok, std::optional<PackPurchaseResponse> reply, bool isTimeout) {
            outcome = {true, ok, isTimeout, reply ? reply->data.pack_ids : std::vector<std::string>{}};
        });
        EXPECT_TRUE(WaitFor([&] { return outcome.answered; }));
        return outcome;
    }
    std::vector<std::string> OwnedPackIds() {
        std::vector<std::string> ids;
        bool done = false;
        StoreAPI(&api).GetUserPacks("0", 100, [&](bool, std::vector<PackDetail> packs, int, bool) {
            for (const PackDetail& pack : packs) ids.push_back(pack._id);
            done = true;
        });
        EXPECT_TRUE(WaitFor([&] { return done; }));
        return ids;
    }

    // Destroyed after the destructor's body has run, so the device paths are cleared before the
    // folder goes.
    engine::testing::ScratchFolder folder;
    std::string token;
};

TEST_F(StoreLostReplyDevServerTest, ThePurchaseIdSentAgainGetsThePacksTheLostReplyCarriedAndChargesOnce) {
    ASSERT_TRUE(started);
    ASSERT_FALSE(token.empty());
    const int before = Coins();
    const std::size_t ownedBefore = OwnedPackIds().size();
    CoinPurchase purchase;
    purchase.Begin(R"({"attributes":{"item_id":"p-gridiron-base","type":"pack","quantity":1,"is_dynamic":0}})");
    // One reply is lost, not more, so the repeat below is answered.
    server->WithState([](nlohmann::ordered_json& state) { state["loseNextPurchaseReplies"] = 1; });

    const Outcome lost = Buy(purchase.Body());
    EXPECT_FALSE(lost.ok);
    EXPECT_TRUE(lost.isTimeout) << "a reply without a body is a lost one";
    EXPECT_EQ(Coins(), before - 250) << "the server took the coins";
    const std::vector<std::string> owned = OwnedPackIds();
    ASSERT_EQ(owned.size(), ownedBefore + 1) << "the bought pack waits with the owned ones";

    // Repeat is used instead of a second Begin, because the server recognises the purchase by its
    // id.
    const Outcome again = Buy(purchase.Repeat());
    ASSERT_TRUE(again.ok);
    // Bought packs are listed last, so the back of the list is the one just paid for.
    EXPECT_EQ(again.packIds, std::vector<std::string>{owned.back()}) << "the pack the lost reply carried";
    EXPECT_EQ(Coins(), before - 250) << "charged once";
    EXPECT_EQ(OwnedPackIds().size(), ownedBefore + 1);
}

}  // namespace
}  // namespace game::testing
