/*
 * Checks that the "{{server}}" placeholder in replies becomes the address of the running server.
 * The first test compares whole bodies for a route file, two text handlers and two pictures on a
 * small server with data of its own. The second fixture starts the sample server, signs a guest in
 * and sends further requests with that guest's token. Its Send helper searches each reply it gets
 * for a leftover "{{", so a test can drop the reply and still have it checked.
 */
#include "DevServerFixture.h"
#include "common/SampleDevServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace devserver::testing {
namespace {

using nlohmann::ordered_json;

class ServerAddressTest : public DevServerTest {};

TEST_F(ServerAddressTest, EveryTextReplyNamesTheAddressUsedAndPicturesStayAsSent) {
    // The file has spaces after its colons and the expected body has none, so a route reply is
    // compared as JSON written out again, not as the file's own text.
    data.Write("routes/GET/sample.json", R"({"status": 200, "url": "{{server}}/images/a.png"})");
    data.Write("files/raw/tile.png", "PNG{{server}}");
    StartServer();
    server->Handle("GET", "/handled", [](const DevRequest&, ordered_json&) {
        return DevReply::Json(200, {{"card", {{"image_url", "{{server}}/images/cards/1.png"}}}, {"also", "{{server}}"}});
    });
    server->Handle("GET", "/feed", [](const DevRequest&, ordered_json&) {
        DevReply reply;
        // The type is given as a header here, not through contentType as in the picture handler,
        // so the replacement has to work for a text type named this way too.
        reply.headers = {{"Content-Type", "application/xml"}};
        reply.body = "<link>{{server}}/news</link>";
        return reply;
    });
    server->Handle("GET", "/picture", [](const DevRequest&, ordered_json&) {
        DevReply reply;
        reply.contentType = "image/png";
        reply.body = "PNG{{server}}";
        return reply;
    });
    struct Case {
        std::string target, body;
    };
    // Built from the port of the running server, so the expected bodies hold whichever port it
    // listens on.
    const std::string at = "http://127.0.0.1:" + std::to_string(server->Port());
    for (const Case& c : std::vector<Case>{
             {"/sample", R"({"status":200,"url":")" + at + R"(/images/a.png"})"},
             {"/handled", R"({"card":{"image_url":")" + at + R"(/images/cards/1.png"},"also":")" + at + R"("})"},
             {"/feed", "<link>" + at + "/news</link>"},
             {"/picture", "PNG{{server}}"},
             {"/raw/tile.png", "PNG{{server}}"},
         }) {
        const HttpReply reply = Request("GET", c.target);
        EXPECT_EQ(reply.status, 200) << c.target;
        EXPECT_EQ(reply.body, c.body) << c.target;
    }
}

// The sample server as the app meets it: a guest's purchases, openings and claims, and every route
// file, answered without a "{{" left in any URL.
class SampleAddressTest : public ::testing::Test {
protected:
    // The order matters: the address comes from the started server, the client needs the address,
    // and the log-in needs the client. The log-in is posted directly because Send adds a token
    // that does not exist yet. A failed ASSERT leaves SetUp and the test body is then skipped.
    void SetUp() override {
        server = testing_support::StartSampleDevServer(started);
        ASSERT_TRUE(started);
        base = testing_support::LoopbackBase(*server);
        client = std::make_unique<httplib::Client>(base);
        const auto login = client->Post("/auth/login", R"({"loginType":"guest","guestId":"g-address"})", "application/json");
        ASSERT_TRUE(login);
        token = ordered_json::parse(login->body, nullptr, false)["data"].value("token", "");
        ASSERT_FALSE(token.empty());
    }
    void TearDown() override { server->Stop(); }

    // Sends the body with PUT and POST but not with GET or DELETE, and treats a method it does not
    // list as POST. The status is not checked here, so a caller that cares reads it from the
    // returned body.
    std::string Send(const std::string& method, const std::string& path, const std::string& body = "{}") {
        const httplib::Headers headers = {{"Authorization", "Bearer " + token}};
        httplib::Result reply = method == "GET"      ? client->Get(path, headers)
                                : method == "PUT"    ? client->Put(path, headers, body, "application/json")
                                : method == "DELETE" ? client->Delete(path, headers)
                                                     : client->Post(path, headers, body, "application/json");
        // EXPECT is used because gtest's ASSERT macros need a function that returns void. The
        // failure is recorded, and the next line keeps the missing reply from being dereferenced.
        EXPECT_TRUE(reply) << method << " " << path;
        if (!reply) return "";
        EXPECT_EQ(reply->body.find("{{"), std::string::npos) << method << " " << path << ": " << reply->body.substr(0, 300);
        return reply->body;
    }

    std::unique_ptr<devserver::DevServer> server;
    bool started = false;
    std::string base, token;
    // Declared after the server and so destroyed before it.
    std::unique_ptr<httplib::Client> client;
};

TEST_F(SampleAddressTest, OpenedAndRewardedCardsShowPicturesOfThisServer) {
    const ordered_json bought = ordered_json::parse(
        Send("POST", "/inventory-service/v3/buy/with/coin",
             R"({"attributes":{"item_id":"p-gridiron-base","type":"pack","quantity":1,"is_dynamic":0}})"),
        nullptr, false);
    ASSERT_EQ(bought.value("status", 0), 200) << bought.dump();
    // The ids from the purchase go straight into the request that opens the packs, giving
    // {"attributes":{"pack_ids":[...],"is_opened":1}}.
    const std::string open = ordered_json{{"attributes", {{"pack_ids", bought["data"]["pack_ids"]}, {"is_opened", 1}}}}.dump();
    const ordered_json opened = ordered_json::parse(Send("PUT", "/inventory-service/v3/user/packs", open), nullptr, false);
    ASSERT_EQ(opened.value("status", 0), 200);
    // Besides the pack size, this keeps the loop below from passing on an empty list.
    ASSERT_EQ(opened["data"].size(), 5u);
    for (const auto& card : opened["data"]) {
        // A card without the field reads as "", which fails the prefix check just as a wrong
        // address does.
        EXPECT_TRUE(card.value("image_url", "").starts_with(base + "/images/cards/")) << card.dump();
        EXPECT_TRUE(card.value("thumb_image_url", "").starts_with(base + "/images/cards/")) << card.dump();
    }
    const ordered_json streak = ordered_json::parse(Send("GET", "/streak-rewards/1/claim"), nullptr, false);
    ASSERT_EQ(streak.value("status", 0), 200) << streak.dump();
    for (const auto& card : streak["data"]["pack"][0]["cards"])
        EXPECT_TRUE(card.value("image_url", "").starts_with(base + "/images/")) << card.dump();
    // These replies are dropped because Send's own search for "{{" is the check that matters here.
    Send("POST", "/user-service/v4/reward-pack");
    Send("GET", "/quests/box-hunter/claim");
    Send("GET", "/inventory-service/v2/user/packs?t=0&l=100");
    Send("GET", "/spin-wheel");
    Send("POST", "/spin-wheel/free-spin");
}

TEST_F(SampleAddressTest, NoRouteFileReplyKeepsThePlaceholder) {
    const std::filesystem::path routes = server->dataDir() / "routes";
    int sent = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(routes)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::filesystem::path relative = entry.path().lexically_relative(routes);
        const std::string method = relative.begin()->string();
        // Rebuilds the request from the file's place: GET/user/{id}.json would become GET /user/x.
        // The first part is the method, the last one loses its extension, and a part that starts
        // with "{" is a parameter, filled with "x".
        std::string path;
        for (auto part = std::next(relative.begin()); part != relative.end(); ++part) {
            std::string segment = part->string();
            if (std::next(part) == relative.end()) segment = std::filesystem::path(segment).stem().string();
            path += "/" + (segment.starts_with("{") ? std::string("x") : segment);
        }
        Send(method, path);
        ++sent;
    }
    // Without this the test would pass when the folder holds no route files; at least 11 must have
    // been sent.
    EXPECT_GT(sent, 10);
}

}  // namespace
}  // namespace devserver::testing
