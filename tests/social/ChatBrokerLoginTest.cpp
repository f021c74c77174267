#include "engine/services/ChatBroker.h"
#include "engine/services/RecordingChatListener.h"
#include "common/WaitInRealTime.h"

#include "devserver/DevServer.h"
#include "devserver/Endpoints.h"
#include "engine/services/MqttChat.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <thread>

namespace {

using nlohmann::ordered_json;

// The devserver issues each user a broker password with the user record, into the password
// file it shares with a real broker; the broker lets in each user with its own password only.
class ChatBrokerLoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string problem = broker.Start();
        if (problem.find("not installed") != std::string::npos) GTEST_SKIP() << problem;
        ASSERT_TRUE(problem.empty()) << problem;
        devserver::DevServerOptions options;
        options.chatPasswordFile = broker.PasswordFile();
        options.chatBrokerPid = broker.Pid();
        server = std::make_unique<devserver::DevServer>(options);
        devserver::InstallEndpoints(*server);
    }

    devserver::DevReply Ask(const std::string& method, const std::string& path, const std::string& body,
                            const std::string& token) {
        devserver::DevRequest request;
        request.method = method;
        request.path = path;
        request.body = body;
        if (!token.empty()) request.headers.push_back({"Authorization", "Bearer " + token});
        return server->Answer(request);
    }
    // A guest's user record, as the app asks for it after logging in.
    ordered_json GuestRecord(const std::string& guestId) {
        const auto login = ordered_json::parse(
            Ask("POST", "/auth/login", R"({"loginType":"guest","guestId":")" + guestId + R"("})", "").body);
        const std::string token = login["data"]["token"];
        return ordered_json::parse(Ask("GET", "/user-service/v4/user", "", token).body)["data"];
    }
    // Whether the broker lets userName in with password; waits out a password file being read.
    bool LetsIn(const std::string& userName, const std::string& password) {
        engine::testing::RecordingChatListener listener;
        engine::MqttChat chat(listener);
        engine::ChatConnectOptions options;
        options.address = broker.Address();
        options.appId = "test-chat-app";
        options.userId = options.userName = userName;
        options.password = password;
        chat.Connect(options);
        const bool answered = testing_support::WaitInRealTime([&] { chat.Service(); }, [&] { return !listener.events.empty(); },
                                                              std::chrono::seconds(5), std::chrono::milliseconds(5));
        EXPECT_TRUE(answered) << "the broker answered " << userName << "'s login within 5 s";
        return chat.GetState() == engine::ChatService::State::Connected;
    }
    // A new user's login works once the broker has read its password file again: asked until it
    // does, for up to five seconds.
    [[nodiscard]] bool LetsInOnceReloaded(const std::string& userName, const std::string& password) {
        return testing_support::WaitInRealTime([] {}, [&] { return LetsIn(userName, password); }, std::chrono::seconds(5),
                                               std::chrono::milliseconds(20));
    }

    engine::testing::ChatBroker broker;
    std::unique_ptr<devserver::DevServer> server;
};

TEST_F(ChatBrokerLoginTest, EachUserGetsInWithItsOwnBrokerPasswordOnly) {
    const ordered_json ann = GuestRecord("ann-device");
    const std::string annId = ann["user_id"], annPassword = ann.value("chat_password", "");
    ASSERT_GE(annPassword.size(), 16u);
    EXPECT_TRUE(LetsInOnceReloaded(annId, annPassword));

    const ordered_json bob = GuestRecord("bob-device");
    const std::string bobId = bob["user_id"], bobPassword = bob.value("chat_password", "");
    ASSERT_NE(bobPassword, annPassword);
    EXPECT_TRUE(LetsInOnceReloaded(bobId, bobPassword));
    EXPECT_TRUE(LetsIn(annId, annPassword)) << "a later user leaves earlier ones in";

    EXPECT_FALSE(LetsIn(annId, bobPassword));
    EXPECT_FALSE(LetsIn(annId, ""));
    EXPECT_FALSE(LetsIn("", ""));
    // The same user asks again: the same password, and no other user's record carries one.
    EXPECT_EQ(GuestRecord("ann-device").value("chat_password", ""), annPassword);
    server->WithState([&](ordered_json& state) {
        for (const auto& [key, account] : state["accounts"].items()) EXPECT_FALSE(account.contains("chat_password")) << key;
    });
}

}  // namespace
