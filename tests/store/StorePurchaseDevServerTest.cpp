/*
 * Sends raw JSON to the devserver's purchase, pack and user endpoints and checks the status, the
 * packs and the balance that come back. The fixture starts a server for the test, logs a guest in
 * and keeps the token, which Send and Coins put in their Authorization header. Balances are
 * compared with one read earlier in the same test, so the starting sum need not be known. The
 * tests do rely on a guest being able to pay for two packs at 250 coins but not for five.
 */
#include "common/SampleDevServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using nlohmann::ordered_json;

// The devserver's pack purchase and opening, spoken to as the app does, with a guest's token.
class StorePurchaseDevServerTest : public ::testing::Test {
protected:
    // If the login gets no answer the token stays empty and nothing fails here; the tests assert
    // started, and the first one the token too, before they go on.
    StorePurchaseDevServerTest() {
        server = testing_support::StartSampleDevServer(started);
        client = std::make_unique<httplib::Client>(testing_support::LoopbackBase(*server));
        const auto login = client->Post("/auth/login", R"({"loginType":"guest","guestId":"g1"})", "application/json");
        if (login) token = ordered_json::parse(login->body, nullptr, false)["data"].value("token", "");
    }
    ~StorePurchaseDevServerTest() override { server->Stop(); }

    // A method other than PUT is sent as POST. No reply gives a null value and a body that is not
    // JSON gives a discarded one; reading a status from either makes the JSON library throw, which
    // fails the test.
    ordered_json Send(const std::string& method, const std::string& path, const std::string& body) {
        const httplib::Headers headers = {{"Authorization", "Bearer " + token}};
        auto reply = method == "PUT" ? client->Put(path, headers, body, "application/json")
                                     : client->Post(path, headers, body, "application/json");
        return reply ? ordered_json::parse(reply->body, nullptr, false) : ordered_json();
    }
    // The balance is fetched from the server at the time of the call, so a value kept from before
    // a purchase stays usable for comparison. It is -1 when no reply came or the score lacks
    // coins.
    int Coins() {
        const httplib::Headers headers = {{"Authorization", "Bearer " + token}};
        auto reply = client->Get("/user-service/v4/user", headers);
        return reply ? ordered_json::parse(reply->body, nullptr, false)["data"]["score"].value("coins", -1) : -1;
    }

    std::unique_ptr<devserver::DevServer> server;
    bool started = false;
    std::unique_ptr<httplib::Client> client;
    std::string token;
};

TEST_F(StorePurchaseDevServerTest, BuyingSpendsTheCoinsAndTheBoughtPacksOpenOnceIntoCards) {
    ASSERT_TRUE(started);
    ASSERT_FALSE(token.empty());
    const int before = Coins();
    const ordered_json bought = Send("POST", "/inventory-service/v3/buy/with/coin",
                                     R"({"attributes":{"item_id":"p-gridiron-base","type":"pack","quantity":2,"is_dynamic":0}})");
    ASSERT_EQ(bought.value("status", 0), 200) << bought.dump();
    EXPECT_EQ(Coins(), before - 2 * 250);
    const ordered_json ids = bought["data"]["pack_ids"];
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_FALSE(bought["data"]["pack_info"].value("abs_pack_bottom_image_url", "").empty());
    // The ids go back exactly as the purchase returned them, both packs in one request.
    const std::string openBody = ordered_json{{"attributes", {{"pack_ids", ids}, {"is_opened", 1}}}}.dump();
    const ordered_json opened = Send("PUT", "/inventory-service/v3/user/packs", openBody);
    ASSERT_EQ(opened.value("status", 0), 200);
    EXPECT_EQ(opened["data"].size(), 10u);  // five cards a pack
    // The same body a second time: packs that are already open are refused, so one purchase cannot
    // yield its cards twice.
    EXPECT_EQ(Send("PUT", "/inventory-service/v3/user/packs", openBody).value("status", 0), 400);
}

TEST_F(StorePurchaseDevServerTest, BoughtPacksWaitInTheOwnedPacksUntilOpened) {
    ASSERT_TRUE(started);
    const httplib::Headers headers = {{"Authorization", "Bearer " + token}};
    // Asks the server anew at each call and keeps its order. A missing reply or one without data
    // gives an empty list, because contains is false for a value that is not an object.
    const auto owned = [&] {
        std::vector<std::string> ids;
        auto reply = client->Get("/inventory-service/v2/user/packs?t=0&l=100", headers);
        const ordered_json page = reply ? ordered_json::parse(reply->body, nullptr, false) : ordered_json();
        if (page.contains("data"))
            for (const auto& pack : page["data"]) ids.push_back(pack.value("pack_id", ""));
        return ids;
    };
    // A guest may own packs from the start, so the checks count from here and not from zero.
    const std::size_t before = owned().size();
    // The reply of a purchase may be lost: what was bought is still listed.
    const ordered_json bought = Send("POST", "/inventory-service/v3/buy/with/coin",
                                     R"({"attributes":{"item_id":"p-gridiron-base","type":"pack","quantity":2,"is_dynamic":0}})");
    ASSERT_EQ(bought.value("status", 0), 200) << bought.dump();
    const std::string first = bought["data"]["pack_ids"][0], second = bought["data"]["pack_ids"][1];
    std::vector<std::string> listed = owned();
    // Asserted before the tail is read, since end() - 2 needs at least two entries.
    ASSERT_EQ(listed.size(), before + 2);
    // New packs are appended in the order of the reply: with three owned before, first would be at
    // index 3 and second at index 4.
    EXPECT_EQ(std::vector<std::string>(listed.end() - 2, listed.end()), (std::vector<std::string>{first, second}));
    // The inner braces make pack_ids an array of one id; a bare first would send a plain string.
    const std::string openBody = ordered_json{{"attributes", {{"pack_ids", {first}}, {"is_opened", 1}}}}.dump();
    ASSERT_EQ(Send("PUT", "/inventory-service/v3/user/packs", openBody).value("status", 0), 200);
    listed = owned();
    EXPECT_EQ(listed.size(), before + 1);
    EXPECT_EQ(listed.back(), second);
}

TEST_F(StorePurchaseDevServerTest, APurchaseSentAgainUnderItsIdIsAnsweredWithTheFirstAndChargesOnce) {
    ASSERT_TRUE(started);
    const int before = Coins();
    // Both requests send this same text. The id sits inside attributes, beside the item, in the v3
    // form of the body.
    const std::string body =
        R"({"attributes":{"item_id":"p-gridiron-base","type":"pack","quantity":1,"is_dynamic":0,"purchase_id":"buy-1"}})";
    // The first reply is lost to the buyer; the repeat gets what was bought.
    const ordered_json first = Send("POST", "/inventory-service/v3/buy/with/coin", body);
    ASSERT_EQ(first.value("status", 0), 200) << first.dump();
    const ordered_json again = Send("POST", "/inventory-service/v3/buy/with/coin", body);
    ASSERT_EQ(again.value("status", 0), 200) << again.dump();
    EXPECT_EQ(again["data"]["pack_ids"], first["data"]["pack_ids"]);
    // Two requests were answered with success, yet one pack's 250 coins are gone.
    EXPECT_EQ(Coins(), before - 250);
    // Another id is another purchase.
    const ordered_json other = Send("POST", "/inventory-service/v3/buy/with/coin",
                                    R"({"attributes":{"item_id":"p-gridiron-base","type":"pack","quantity":1,"is_dynamic":0,"purchase_id":"buy-2"}})");
    ASSERT_EQ(other.value("status", 0), 200);
    EXPECT_NE(other["data"]["pack_ids"], first["data"]["pack_ids"]);
    // Three requests in all, but two ids: 2 * 250 = 500.
    EXPECT_EQ(Coins(), before - 500);
}

TEST_F(StorePurchaseDevServerTest, TheVIPTabsFlatBodyIsBoughtOnceUnderItsPurchaseId) {
    ASSERT_TRUE(started);
    const int before = Coins();
    // The v4 form has no attributes wrapper, so the server has to find the purchase id at the top
    // level here.
    const std::string flat = R"({"dynamic_no_of_cards":3,"item_id":"p-rookies-vip-dynamic","type":"pack","quantity":1,)"
                             R"("remaining_count":0,"com_per":0,"is_dynamic":1,"unlockedGroups":[],"collection_ids":[],)"
                             R"("group_ids":[],"purchase_id":"buy-3"})";
    const ordered_json vip = Send("POST", "/inventory-service/v4/buy/with/coin", flat);
    ASSERT_EQ(vip.value("status", 0), 200) << vip.dump();
    EXPECT_EQ(Send("POST", "/inventory-service/v4/buy/with/coin", flat)["data"]["pack_ids"], vip["data"]["pack_ids"]);
    // The dynamic pack costs 300, taken for the first of the two sends.
    EXPECT_EQ(Coins(), before - 300);
}

TEST_F(StorePurchaseDevServerTest, ARefusedPurchaseIsNotKeptAndAnotherUsersIdIsTheirOwn) {
    ASSERT_TRUE(started);
    const std::string five =
        R"({"attributes":{"item_id":"p-gridiron-base","type":"pack","quantity":5,"is_dynamic":0,"purchase_id":"buy-1"}})";
    // Five packs come to 1250 coins, more than the guest has. The refusal uses the id buy-1 that
    // the next request needs.
    EXPECT_EQ(Send("POST", "/inventory-service/v3/buy/with/coin", five).value("status", 0), 400);
    const std::string one =
        R"({"attributes":{"item_id":"p-gridiron-base","type":"pack","quantity":1,"is_dynamic":0,"purchase_id":"buy-1"}})";
    // Read after the refusal, so the difference below measures the accepted purchase alone.
    const int before = Coins();
    ASSERT_EQ(Send("POST", "/inventory-service/v3/buy/with/coin", one).value("status", 0), 200);
    EXPECT_EQ(Coins(), before - 250) << "the refusal kept nothing under its id";
    // A second guest buys under the same id text: theirs is a purchase of its own.
    const auto login = client->Post("/auth/login", R"({"loginType":"guest","guestId":"g2"})", "application/json");
    ASSERT_TRUE(login);
    // Replacing the token turns Send and Coins over to the second guest, since both build their
    // header from it when called.
    token = ordered_json::parse(login->body, nullptr, false)["data"].value("token", "");
    const int secondBefore = Coins();
    ASSERT_EQ(Send("POST", "/inventory-service/v3/buy/with/coin", one).value("status", 0), 200);
    // If ids were matched without regard to the user, this guest would be answered with the first
    // one's purchase and keep all their coins.
    EXPECT_EQ(Coins(), secondBefore - 250);
}

TEST_F(StorePurchaseDevServerTest, ABoxBeyondTheCoinsIsRefusedAndSpendsNothing) {
    ASSERT_TRUE(started);
    const int before = Coins();
    const ordered_json refused = Send("POST", "/inventory-service/v3/buy/with/coin",
                                      R"({"attributes":{"item_id":"x-gridiron-box","type":"box","quantity":1}})");
    EXPECT_EQ(refused.value("status", 0), 400);
    EXPECT_EQ(Coins(), before);
}

// The order is refused whole: the server does not sell the packs that the coins would still cover,
// and the balance stays as it was.
TEST_F(StorePurchaseDevServerTest, APurchaseBeyondTheCoinsIsRefusedAndSpendsNothing) {
    ASSERT_TRUE(started);
    const int before = Coins();
    const ordered_json refused = Send("POST", "/inventory-service/v3/buy/with/coin",
                                      R"({"attributes":{"item_id":"p-gridiron-base","type":"pack","quantity":5,"is_dynamic":0}})");
    EXPECT_EQ(refused.value("status", 0), 400);
    EXPECT_EQ(Coins(), before);
}

TEST_F(StorePurchaseDevServerTest, TheVIPTabsDynamicPackIsBoughtByItsFlatBodyAndOpens) {
    ASSERT_TRUE(started);
    const int before = Coins();
    const ordered_json bought =
        Send("POST", "/inventory-service/v4/buy/with/coin",
             R"({"dynamic_no_of_cards":3,"item_id":"p-rookies-vip-dynamic","type":"pack","quantity":1,"remaining_count":0,)"
             R"("com_per":0,"is_dynamic":1,"unlockedGroups":[],"collection_ids":[],"group_ids":[]})");
    ASSERT_EQ(bought.value("status", 0), 200) << bought.dump();
    EXPECT_EQ(Coins(), before - 300);
    const ordered_json ids = bought["data"]["pack_ids"];
    ASSERT_EQ(ids.size(), 1u);
    const ordered_json opened =
        Send("PUT", "/inventory-service/v3/user/packs", ordered_json{{"attributes", {{"pack_ids", ids}, {"is_opened", 1}}}}.dump());
    // The card count follows dynamic_no_of_cards from the purchase body, 3 here, and not the five
    // of a fixed pack.
    EXPECT_EQ(opened["data"].size(), 3u);
    // A body that cannot be parsed is still answered with JSON carrying a status, so Send can read
    // the 400.
    EXPECT_EQ(Send("POST", "/inventory-service/v4/buy/with/coin", "not json").value("status", 0), 400);
}

}  // namespace
}  // namespace game::testing
