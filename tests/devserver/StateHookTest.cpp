/*
 * Exercises the JSON state that the server hands to its handlers. A small shop shows that what one
 * request writes the next one reads, and that WithState reaches the same data from the test.
 * Further tests cover parallel requests, handlers that fail, and handlers that call back into the
 * server. In each test the server is started before handlers are added.
 */
#include "DevServerFixture.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <thread>

namespace devserver::testing {
namespace {

using nlohmann::ordered_json;

class StateHookTest : public DevServerTest {
protected:
    // A log-in that issues a token and a purchase that spends the coins of its bearer.
    void InstallShop() {
        server->Handle("POST", "/login", [](const DevRequest&, ordered_json& state) {
            // A missing counter reads as 0, so the first log-in gets token-1 and the next token-2.
            int issued = state.value("issued", 0) + 1;
            std::string token = "token-" + std::to_string(issued);
            state["issued"] = issued;
            state["coins"][token] = 100;
            return DevReply::Json(200, {{"status", 200}, {"data", {{"token", token}}}});
        });
        server->Handle("POST", "/buy/{price}", [](const DevRequest& request, ordered_json& state) {
            std::string bearer = request.Header("Authorization").value_or("");
            // "Bearer " is seven characters long. A missing header or another scheme leaves the
            // token empty, which ends in the 401 below, since no such token was issued.
            std::string token = bearer.starts_with("Bearer ") ? bearer.substr(7) : "";
            if (!state["coins"].contains(token)) return DevReply::Error(401, "Unauthorized");
            int left = state["coins"][token].get<int>() - std::stoi(request.params.at("price"));
            // Checked before the balance is written, so a refused purchase costs nothing. Spending
            // down to exactly 0 is allowed.
            if (left < 0) return DevReply::Error(400, "Not enough coins");
            state["coins"][token] = left;
            return DevReply::Json(200, {{"status", 200}, {"data", {{"coins", left}}}});
        });
    }

    std::string LogIn() const {
        auto body = ordered_json::parse(Request("POST", "/login").body, nullptr, false);
        return body.is_object() ? body["data"].value("token", "") : "";
    }

    HttpReply Buy(const std::string& token, int price) const {
        return Request("POST", "/buy/" + std::to_string(price), {{"Authorization", "Bearer " + token}});
    }
};

TEST_F(StateHookTest, StateIssuedByOneRequestIsSeenByTheNext) {
    StartServer();
    InstallShop();
    std::string first = LogIn();
    std::string second = LogIn();
    ASSERT_EQ(first, "token-1");
    ASSERT_EQ(second, "token-2");

    // The first token starts with 100: 100 - 30 = 70, then 70 - 50 = 20. The next 50 would leave
    // -30 and is refused, so 20 remains. The second token has its own 100.
    EXPECT_EQ(Buy(first, 30).body, R"({"status":200,"data":{"coins":70}})");
    EXPECT_EQ(Buy(first, 50).body, R"({"status":200,"data":{"coins":20}})");
    EXPECT_EQ(Buy(first, 50).status, 400);
    EXPECT_EQ(Buy("forged", 1).status, 401);
    EXPECT_EQ(Buy(second, 1).body, R"({"status":200,"data":{"coins":99}})");

    // Reads the 20 left by the shop and replaces it with 1000; the purchase of 1 below then
    // answers 999, so handlers see the change.
    server->WithState([](ordered_json& state) {
        EXPECT_EQ(state["coins"]["token-1"], 20);
        state["coins"]["token-1"] = 1000;
    });
    EXPECT_EQ(Buy(first, 1).body, R"({"status":200,"data":{"coins":999}})");
}

TEST_F(StateHookTest, HandlersRunOneAtATime) {
    StartServer();
    // Reads, yields, then writes. If two handlers overlapped, both could read the same count and
    // one increment would be lost.
    server->Handle("POST", "/count", [](const DevRequest&, ordered_json& state) {
        int seen = state.value("count", 0);
        std::this_thread::yield();  // widen the window a lost update would need
        state["count"] = seen + 1;
        return DevReply::Json(200, seen);
    });
    constexpr int THREADS = 8;
    constexpr int EACH = 20;
    std::vector<std::thread> clients;
    for (int t = 0; t < THREADS; ++t) {
        clients.emplace_back([this] {
            for (int i = 0; i < EACH; ++i) Request("POST", "/count");
        });
    }
    // The threads must be finished before the count is read. It must then be 8 * 20 = 160; a
    // failed request would also leave it lower.
    for (auto& client : clients) client.join();
    server->WithState([](ordered_json& state) { EXPECT_EQ(state["count"], THREADS * EACH); });
}

TEST_F(StateHookTest, AFailingHandlerAnswers500AndTheServerCarriesOn) {
    StartServer();
    server->Handle("GET", "/throws", [](const DevRequest&, ordered_json& state) -> DevReply {
        return DevReply::Json(200, state.at("missing"));  // the JSON library throws
    });
    server->Handle("GET", "/odd-status", [](const DevRequest&, ordered_json&) {
        DevReply reply;
        // Not a three-digit HTTP status. The handler returns normally, yet the answer must be the
        // same 500 as for one that throws.
        reply.status = 1000;
        return reply;
    });
    // Calls WithState and Handle while the server is still running this handler. A plain
    // non-recursive lock held around handlers would hang here.
    server->Handle("GET", "/nested", [this](const DevRequest&, ordered_json&) {
        server->WithState([](ordered_json& state) { state["nested"] = true; });
        server->Handle("GET", "/added", [](const DevRequest&, ordered_json&) { return DevReply::Json(200, "added"); });
        return DevReply::Json(200, "ok");
    });
    for (const char* target : {"/throws", "/odd-status"}) {
        HttpReply reply = Request("GET", target);
        EXPECT_EQ(reply.status, 500) << target;
        EXPECT_EQ(reply.body, R"({"status":500,"message":"Handler failed"})") << target;
    }
    EXPECT_EQ(Request("GET", "/nested").body, R"("ok")");
    // Answered by the handler that the previous request added, so these two requests must stay in
    // this order.
    EXPECT_EQ(Request("GET", "/added").body, R"("added")");
}

}  // namespace
}  // namespace devserver::testing
