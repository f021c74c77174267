#include "engine/services/ChatBroker.h"
#include "engine/services/RecordingChatListener.h"

#include "engine/services/MqttChat.h"

#include <gtest/gtest.h>
#include <mosquitto.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace engine::testing {
namespace {

constexpr char APP[] = "test-app";

ChatConnectOptions Options(std::string address, std::string appId, std::string userId) {
    ChatConnectOptions options;
    options.address = std::move(address);
    options.appId = std::move(appId);
    options.appVersion = "2.0";
    options.userId = std::move(userId);
    return options;
}

// Clients on a broker of the test's own, serviced together as frames would.
class MqttChatTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string problem = broker.Start();
        ASSERT_TRUE(problem.empty()) << problem;
    }

    struct Client {
        RecordingChatListener listener;
        std::unique_ptr<MqttChat> chat = std::make_unique<MqttChat>(listener);
    };

    Client& Connect(const std::string& userId) {
        auto& client = *clients.emplace_back(std::make_unique<Client>());
        client.chat->Connect(Options(broker.Address(), APP, userId));
        EXPECT_TRUE(ServiceUntil([&] { return client.chat->GetState() == ChatService::State::Connected; }))
            << userId << " did not connect";
        return client;
    }

    // Services every client until the condition holds; false after five seconds.
    bool ServiceUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            for (auto& client : clients) client->chat->Service();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // Lets what is in flight arrive.
    void Settle() {
        ServiceUntil([] { return false; });
    }

    static bool Has(const Client& client, const std::string& event) {
        return std::find(client.listener.events.begin(), client.listener.events.end(), event) !=
               client.listener.events.end();
    }

    ChatBroker broker;
    std::vector<std::unique_ptr<Client>> clients;
};

TEST_F(MqttChatTest, ChannelMessagesReachEverySubscriberAndEchoToThePublisher) {
    Client& ann = Connect("101");
    Client& bob = Connect("202");
    Client& cal = Connect("303");
    ASSERT_TRUE(ann.chat->Subscribe({"zarvoGroup", "zarvoTradeGroup"}));
    ASSERT_TRUE(bob.chat->Subscribe({"zarvoGroup"}));
    ASSERT_TRUE(cal.chat->Subscribe({"zarvoTradeGroup"}));
    ServiceUntil([] { return false; });  // the subscriptions settle
    ASSERT_TRUE(ann.chat->PublishMessage("zarvoGroup", R"({"message":"hi"})", true));

    EXPECT_TRUE(ServiceUntil([&] {
        return Has(ann, R"(channel zarvoGroup 101 {"message":"hi"})") &&
               Has(bob, R"(channel zarvoGroup 101 {"message":"hi"})");
    }));
    EXPECT_EQ(cal.listener.events, (std::vector<std::string>{"connected"}));
}

TEST_F(MqttChatTest, PrivateMessagesReachTheRecipientAndEchoToTheSenderOnly) {
    Client& ann = Connect("101");
    Client& bob = Connect("202");
    Client& cal = Connect("303");
    ASSERT_TRUE(ann.chat->SendPrivateMessage("202", "hello bob", true));

    EXPECT_TRUE(ServiceUntil([&] {
        return Has(bob, "private 101 101:202 hello bob") && Has(ann, "private 101 101:202 hello bob");
    }));
    Settle();
    EXPECT_EQ(cal.listener.events, (std::vector<std::string>{"connected"}));
}

// A raw client that tries what the access list forbids: reading another user's private topic
// and writing a channel message in another user's name.
TEST_F(MqttChatTest, TheBrokerKeepsPrivateTopicsPrivateAndSendersTrue) {
    Client& ann = Connect("101");
    Client& bob = Connect("202");
    ASSERT_TRUE(bob.chat->Subscribe({"zarvoGroup"}));

    int intercepted = 0;
    mosquitto_lib_init();
    mosquitto* mallory = mosquitto_new("666", true, &intercepted);
    ASSERT_NE(mallory, nullptr);
    mosquitto_message_callback_set(mallory, [](mosquitto*, void* count, const mosquitto_message*) {
        ++*static_cast<int*>(count);
    });
    ASSERT_EQ(mosquitto_connect(mallory, "127.0.0.1", broker.Port(), 30), MOSQ_ERR_SUCCESS);
    mosquitto_subscribe(mallory, nullptr, "huddle/test-app/private/202/#", 1);
    mosquitto_subscribe(mallory, nullptr, "huddle/#", 1);
    for (int i = 0; i < 20; ++i) mosquitto_loop(mallory, 10, 1);
    const std::string forged = "forged";
    mosquitto_publish(mallory, nullptr, "huddle/test-app/channel/zarvoGroup/101", static_cast<int>(forged.size()),
                      forged.data(), 1, false);
    mosquitto_publish(mallory, nullptr, "huddle/test-app/private/202/101/202", static_cast<int>(forged.size()),
                      forged.data(), 1, false);
    for (int i = 0; i < 20; ++i) mosquitto_loop(mallory, 10, 1);

    ASSERT_TRUE(ann.chat->SendPrivateMessage("202", "secret", false));
    ASSERT_TRUE(ServiceUntil([&] { return Has(bob, "private 101 101:202 secret"); }));
    for (int i = 0; i < 20; ++i) mosquitto_loop(mallory, 10, 1);
    Settle();

    EXPECT_EQ(intercepted, 0);
    EXPECT_EQ(std::count_if(bob.listener.events.begin(), bob.listener.events.end(),
                            [](const std::string& e) { return e.find("forged") != std::string::npos; }),
              0);
    mosquitto_disconnect(mallory);
    mosquitto_destroy(mallory);
}

TEST_F(MqttChatTest, ALostBrokerIsReportedOnceAndAReconnectWorksWhenItIsBack) {
    Client& ann = Connect("101");
    broker.Stop();
    ASSERT_TRUE(ServiceUntil([&] { return Has(ann, "disconnected"); }));

    ann.chat->Connect(Options(broker.Address(), APP, "101"));
    ASSERT_TRUE(ServiceUntil([&] { return ann.listener.events.size() >= 3; }));
    EXPECT_EQ(ann.listener.events, (std::vector<std::string>{"connected", "disconnected", "disconnected"}));

    ASSERT_TRUE(broker.Start().empty());
    ann.chat->Connect(Options(broker.Address(), APP, "101"));
    EXPECT_TRUE(ServiceUntil([&] { return ann.chat->GetState() == ChatService::State::Connected; }));
}

// Names that would change the topic, and settings that are missing, never reach the broker.
TEST_F(MqttChatTest, BadNamesAndSettingsAreRefused) {
    Client& ann = Connect("101");
    EXPECT_FALSE(ann.chat->PublishMessage("zarvo/Group", "x", false));
    EXPECT_FALSE(ann.chat->PublishMessage("#", "x", false));
    EXPECT_FALSE(ann.chat->SendPrivateMessage("+", "x", false));
    EXPECT_FALSE(ann.chat->SendPrivateMessage("", "x", false));

    struct Case {
        ChatConnectOptions options;
    };
    const Case cases[] = {
        {Options("", APP, "101")},
        {Options("127.0.0.1", APP, "101")},
        {Options("127.0.0.1:99999", APP, "101")},
        {Options(broker.Address(), "", "101")},
        {Options(broker.Address(), APP, "10/1")},
    };
    for (const Case& c : cases) {
        RecordingChatListener listener;
        MqttChat chat(listener);
        EXPECT_FALSE(chat.Connect(c.options)) << c.options.address << " " << c.options.appId << " " << c.options.userId;
        chat.Service();
        EXPECT_EQ(listener.events, (std::vector<std::string>{"disconnected"}));
    }
}

}  // namespace
}  // namespace engine::testing
