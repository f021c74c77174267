/*
 * Checks that a purchase repeated under the same purchase id is charged once and answered with the
 * first sale. The fixture adds a small selling route wrapped in OncePerPurchaseId, whose handler
 * takes coins and counts sales in the server's state; Buy and Coins observe it from outside
 * through a guest's token. The first two tests use that route to pin down the rules for ids,
 * refusals and separate accounts. The last one sends the same kind of repeats to the server's own
 * coin routes.
 */
#include "DevServerFixture.h"

#include "devserver/accounts/Accounts.h"
#include "devserver/accounts/PurchaseOnce.h"

#include <nlohmann/json.hpp>

#include <string>

namespace devserver::testing {
namespace {

using nlohmann::ordered_json;

// A purchase of 100 coins from the bearer's account, numbered in turn; refused when short.
class PurchaseOnceTest : public ProjectDataTest {
protected:
    void SetUp() override {
        // The base class sets up the server that the route is added to, so it goes first.
        ProjectDataTest::SetUp();
        server->Handle("POST", "/test/buy", OncePerPurchaseId([](const DevRequest& request, ordered_json& state) {
            ordered_json* coins = AccountCoins(request, state);
            if (!coins) return DevReply::Error(401, "Unauthorized");
            // This refusal travels as HTTP 200 with the 400 inside the body, which is why Buy
            // looks at the body's status and not at the reply's.
            if (coins->get<int>() < 100) return DevReply::Json(200, {{"status", 400}, {"message", "Not enough coins"}});
            *coins = coins->get<int>() - 100;
            // The counter is shared by all accounts and rises only when the handler really runs,
            // so a repeated number means that a stored answer came back.
            const int sale = state.value("sales", 0) + 1;
            state["sales"] = sale;
            return DevReply::Json(200, {{"status", 200}, {"data", {{"sale", sale}}}});
        }));
    }
    std::string LogIn(const std::string& guest) const {
        const ordered_json login = {{"loginType", "guest"}, {"guestId", guest}};
        auto reply = ordered_json::parse(Request("POST", "/auth/login", {}, login.dump()).body, nullptr, false);
        return reply.is_object() ? reply["data"].value("token", "") : "";
    }
    // The sale number, or the refusal's status as a negative number.
    int Buy(const std::string& token, const std::string& body) const {
        const auto reply = ordered_json::parse(Request("POST", "/test/buy", {{"Authorization", "Bearer " + token}}, body).body,
                                               nullptr, false);
        // 0 is neither a sale, as those start at 1, nor a refusal, which is negative: it marks a
        // reply that is not a JSON object.
        if (!reply.is_object()) return 0;
        return reply.value("status", 0) == 200 ? reply["data"].value("sale", 0) : -reply.value("status", 0);
    }
    int Coins(const std::string& token) const {
        const auto reply = ordered_json::parse(
            Request("GET", "/user-service/v4/user", {{"Authorization", "Bearer " + token}}).body, nullptr, false);
        return reply.is_object() ? reply["data"]["score"].value("coins", -1) : -1;
    }
};

TEST_F(PurchaseOnceTest, ARepeatedIdIsAnsweredWithTheFirstSaleAndChargesOnce) {
    const std::string token = LogIn("once-1");
    ASSERT_FALSE(token.empty());
    const int before = Coins(token);
    struct Case {
        const char* body;
        int sale;
    };
    // Seven requests make five sales: the second and third repeat "p-1" and get sale 1 again. A
    // missing or empty id is never matched with an earlier one, so those requests each sell anew.
    const Case cases[] = {
        {R"({"attributes":{"item_id":"a","purchase_id":"p-1"}})", 1},
        {R"({"attributes":{"item_id":"a","purchase_id":"p-1"}})", 1},  // the lost reply's repeat
        {R"({"item_id":"a","purchase_id":"p-1"})", 1},                  // a flat body names the same purchase
        {R"({"attributes":{"item_id":"a","purchase_id":"p-2"}})", 2},
        {R"({"attributes":{"item_id":"a"}})", 3},                       // no id: every one is a sale
        {R"({"attributes":{"item_id":"a"}})", 4},
        {R"({"attributes":{"item_id":"a","purchase_id":""}})", 5},
    };
    for (const Case& c : cases) EXPECT_EQ(Buy(token, c.body), c.sale) << c.body;
    // Counts charges apart from answers: a handler that ran twice but replied with the first sale
    // would pass the loop and fail here.
    EXPECT_EQ(Coins(token), before - 5 * 100);
}

TEST_F(PurchaseOnceTest, ARefusalIsNotKeptAndAnotherAccountsIdIsItsOwn) {
    const std::string first = LogIn("once-2"), second = LogIn("once-3");
    const int coins = Coins(first);
    ASSERT_GE(coins, 100);
    // Spends the account down to less than 100 coins. The bodies carry no purchase id, so each one
    // is a real sale; a balance of 500, for instance, takes five rounds.
    for (int i = 0; i < coins / 100; ++i) ASSERT_GT(Buy(first, R"({"attributes":{"n":)" + std::to_string(i) + "}}"), 0);
    const std::string body = R"({"attributes":{"purchase_id":"p-9"}})";
    EXPECT_EQ(Buy(first, body), -400);
    // The same id from an account that can pay must sell, so ids are kept apart by account.
    EXPECT_GT(Buy(second, body), 0) << "the other account's purchase is made";
    // Sent after the other account's success: an answer stored under the id alone would now return
    // that sale.
    EXPECT_EQ(Buy(first, body), -400) << "the refusal was not kept, nor the other account's sale given";
}

// The routes that sell for coins, each sent twice under one purchase id and once under another.
TEST_F(PurchaseOnceTest, EveryCoinRouteSellsOncePerPurchaseId) {
    struct Case {
        const char* path;
        const char* body;  // "%s" stands for the purchase id
        int price;
    };
    const Case cases[] = {
        {"/inventory-service/v3/buy/with/coin",
         R"({"attributes":{"item_id":"p-rookies-debut","type":"pack","quantity":1,"is_dynamic":0,"purchase_id":"%s"}})", 150},
        {"/cardhunter/purchase-cover",
         R"({"attributes":{"item_id":"combo-sleeves","type":"combo","purchase_type":"coins","quantity":1,"purchase_id":"%s"}})", 100},
    };
    int guest = 0;
    for (const Case& c : cases) {
        // A new guest for each route gives it a full balance and lets "r-1" count as unused again.
        const std::string token = LogIn("route-" + std::to_string(++guest));
        const auto body = [&](const std::string& id) {
            std::string text = c.body;
            // Each body must contain "%s": without it find returns npos and replace throws.
            text.replace(text.find("%s"), 2, id);
            return text;
        };
        const int before = Coins(token);
        const HttpReply first = Request("POST", c.path, {{"Authorization", "Bearer " + token}}, body("r-1"));
        const HttpReply again = Request("POST", c.path, {{"Authorization", "Bearer " + token}}, body("r-1"));
        // The whole body has to match, so whatever the sale returned is repeated and not drawn up
        // anew.
        EXPECT_EQ(again.body, first.body) << c.path;
        EXPECT_EQ(Coins(token), before - c.price) << c.path;
        Request("POST", c.path, {{"Authorization", "Bearer " + token}}, body("r-2"));
        // The new id is charged as well: for the 150-coin pack the balance ends 300 below the
        // start, after three requests.
        EXPECT_EQ(Coins(token), before - 2 * c.price) << c.path;
    }
}

}  // namespace
}  // namespace devserver::testing
