/*
 * Runs MqttChat clients, and plain libmosquitto ones beside them, against a broker that each test
 * starts for itself. A test calls Connect on the fixture to get a logged-in client, acts through
 * its chat, and reads the outcome from the text lines its listener wrote. The fixture services all
 * the clients it holds together, so one waiting client does not starve the others; a RawClient
 * stands outside that and moves only in its own Loop. Where an event is expected the tests stop as
 * soon as it shows, and where silence is expected they let five seconds pass first.
 */
#include "engine/services/ChatBroker.h"
#include "engine/services/RecordingChatListener.h"

#include "engine/services/MqttChat.h"
#include "engine/services/MqttClient.h"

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

// Each user logs in as the user id with a password of its own.
std::string PasswordOf(const std::string& userId) { return "pw-" + userId; }

ChatConnectOptions Options(std::string address, std::string appId, std::string userId) {
    ChatConnectOptions options;
    options.address = std::move(address);
    options.appId = std::move(appId);
    options.appVersion = "2.0";
    options.userName = userId;
    options.password = PasswordOf(userId);
    // Moved last, because userName and the password are both made from userId, which has no
    // dependable content after the move.
    options.userId = std::move(userId);
    return options;
}

// A third-party client made with libmosquitto, as an outsider would run one.
class RawClient {
public:
    // A null userName leaves the login out altogether, which is a different case for the broker
    // than an empty or wrong password.
    RawClient(const char* clientId, const char* userName, const char* password) {
        mosquitto_lib_init();
        // The callbacks get this back as self, so a RawClient has to stay at the address where it
        // was built for as long as _client lives.
        _client = mosquitto_new(clientId, true, this);
        if (userName) mosquitto_username_pw_set(_client, userName, password);
        // Code 0 is the broker's acceptance. Keeping answered apart from refused lets Connect tell
        // a reply from no reply yet.
        mosquitto_connect_callback_set(_client, [](mosquitto*, void* self, int code) {
            static_cast<RawClient*>(self)->refused = code != 0;
            static_cast<RawClient*>(self)->answered = true;
        });
        mosquitto_message_callback_set(_client, [](mosquitto*, void* self, const mosquitto_message*) {
            ++static_cast<RawClient*>(self)->received;
        });
    }
    ~RawClient() {
        mosquitto_disconnect(_client);
        mosquitto_destroy(_client);
    }
    // mosquitto_connect only opens the connection and sends the request; the broker's verdict
    // comes in through the loop. With 50 turns of at most 10 ms waiting each, that is about half a
    // second, and a broker that gives no answer in that time counts as a refusal.
    bool Connect(int port) {
        if (mosquitto_connect(_client, "127.0.0.1", port, 30) != MOSQ_ERR_SUCCESS) return false;
        for (int i = 0; i < 50 && !answered; ++i) mosquitto_loop(_client, 10, 1);
        return answered && !refused;
    }
    // Asks for QoS 1. The acknowledgement and later messages are read only in Loop, so received
    // stays as it is until that runs.
    void Subscribe(const char* topic) { mosquitto_subscribe(_client, nullptr, topic, 1); }
    void Publish(const std::string& topic, const std::string& payload) {
        mosquitto_publish(_client, nullptr, topic.c_str(), static_cast<int>(payload.size()), payload.data(), 1, false);
    }
    // The default 20 turns wait at most about 200 ms in all; large payloads need more turns to be
    // written out.
    void Loop(int turns = 20) {
        for (int i = 0; i < turns; ++i) mosquitto_loop(_client, 10, 1);
    }

    bool answered = false;
    bool refused = false;
    int received = 0;

private:
    mosquitto* _client = nullptr;
};

// Clients on a broker of the test's own, serviced together as frames would.
class MqttChatTest : public ::testing::Test {
protected:
    void SetUp() override {
        // AddUser and Start both report success as an empty string. The accounts are added once
        // per test, and the lost-broker test relies on them still being there when it starts the
        // broker again.
        for (const char* user : {"101", "202", "303", "666"}) ASSERT_EQ(broker.AddUser(user, PasswordOf(user)), "");
        const std::string problem = broker.Start();
        ASSERT_TRUE(problem.empty()) << problem;
    }

    struct Client {
        // Has to stand before chat, which is handed a reference to it. Members are destroyed in
        // reverse order, so the listener outlives the chat that reports to it.
        RecordingChatListener listener;
        std::unique_ptr<MqttChat> chat = std::make_unique<MqttChat>(listener);
    };

    Client& Connect(const std::string& userId) {
        // The vector holds pointers, so the reference returned here stays good when later Connect
        // calls make the vector grow.
        auto& client = *clients.emplace_back(std::make_unique<Client>());
        client.chat->Connect(Options(broker.Address(), APP, userId));
        // A function that returns a reference cannot use ASSERT, so a failed connection is
        // recorded and the test carries on.
        EXPECT_TRUE(ServiceUntil([&] { return client.chat->GetState() == ChatService::State::Connected; }))
            << userId << " did not connect";
        return client;
    }

    // Services every client until the condition holds; false after five seconds.
    [[nodiscard]] bool ServiceUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            // Servicing comes before the check, so the condition sees what this round brought in,
            // and it is not evaluated without at least one round before it.
            for (auto& client : clients) client->chat->Service();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // Services every client for five seconds, waiting for nothing: lets what is in flight arrive
    // before a test looks at what did not.
    void ServiceForFiveSeconds() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            for (auto& client : clients) client->chat->Service();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // Compares whole lines: a message with the right text but another sender or channel does not
    // match.
    static bool Has(const Client& client, const std::string& event) {
        return std::find(client.listener.events.begin(), client.listener.events.end(), event) !=
               client.listener.events.end();
    }

    // Declared before clients so that it is destroyed after them, and the chats close while their
    // broker object still exists.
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
    // Bob's subscription and ann's message travel on separate connections, so without this wait
    // the message could reach the broker first and bob would miss it.
    ServiceForFiveSeconds();  // the subscriptions settle
    ASSERT_TRUE(ann.chat->PublishMessage("zarvoGroup", R"({"message":"hi"})", true));

    EXPECT_TRUE(ServiceUntil([&] {
        return Has(ann, R"(channel zarvoGroup 101 {"message":"hi"})") &&
               Has(bob, R"(channel zarvoGroup 101 {"message":"hi"})");
    }));
    // Cal follows the other channel only. Comparing the full list also rules out a second
    // connection event or a stray message.
    EXPECT_EQ(cal.listener.events, (std::vector<std::string>{"connected"}));
}

TEST_F(MqttChatTest, PrivateMessagesReachTheRecipientAndEchoToTheSenderOnly) {
    Client& ann = Connect("101");
    Client& bob = Connect("202");
    Client& cal = Connect("303");
    // Nobody subscribes here: private messages have to arrive on the strength of the login alone.
    // Both sides see the same channel name, 101:202.
    ASSERT_TRUE(ann.chat->SendPrivateMessage("202", "hello bob", true));

    EXPECT_TRUE(ServiceUntil([&] {
        return Has(bob, "private 101 101:202 hello bob") && Has(ann, "private 101 101:202 hello bob");
    }));
    ServiceForFiveSeconds();
    EXPECT_EQ(cal.listener.events, (std::vector<std::string>{"connected"}));
}

// Outsiders: without a password nobody gets in, not even with a user's client id, and a user's
// own login reads none of another's private topics, writes in nobody else's name and knocks
// nobody off.
TEST_F(MqttChatTest, TheBrokerKeepsPrivateTopicsPrivateAndSendersTrue) {
    Client& ann = Connect("101");
    Client& bob = Connect("202");
    ASSERT_TRUE(bob.chat->Subscribe({"zarvoGroup"}));

    struct Intruder {
        const char* clientId;
        const char* userName;
        const char* password;
    };
    // Bob's client id with no login, bob's name with a wrong password, and bob's name with an
    // empty password under another client id.
    const Intruder strangers[] = {{"202", nullptr, nullptr}, {"202", "202", "guess"}, {"x", "202", ""}};
    for (const Intruder& stranger : strangers) {
        RawClient client(stranger.clientId, stranger.userName, stranger.password);
        EXPECT_FALSE(client.Connect(broker.Port())) << stranger.clientId << " as " << (stranger.userName ? stranger.userName : "nobody");
    }

    // The client id asked for is ignored: the user name is the client id.
    RawClient mallory("202", "666", "pw-666");
    ASSERT_TRUE(mallory.Connect(broker.Port()));
    // Either filter would match huddle/test-app/private/202/101/202, the topic used for the forged
    // message below: # takes every level from there down, while + stands for the single level 202.
    mallory.Subscribe("huddle/test-app/private/202/#");
    mallory.Subscribe("huddle/test-app/private/+/101/202");
    mallory.Loop();
    // The last topic level names the sender, as the 666 in the oversized-payload test shows, so
    // both of these would reach bob as ann's words if the broker let them through.
    mallory.Publish("huddle/test-app/channel/zarvoGroup/101", "forged");
    mallory.Publish("huddle/test-app/private/202/101/202", "forged");
    mallory.Loop();

    // A real message has to pass while mallory is subscribed; otherwise her count of zero would
    // prove nothing.
    ASSERT_TRUE(ann.chat->SendPrivateMessage("202", "secret", false));
    ASSERT_TRUE(ServiceUntil([&] { return Has(bob, "private 101 101:202 secret"); }));
    mallory.Loop();
    ServiceForFiveSeconds();

    EXPECT_EQ(mallory.received, 0);
    EXPECT_EQ(std::count_if(bob.listener.events.begin(), bob.listener.events.end(),
                            [](const std::string& e) { return e.find("forged") != std::string::npos; }),
              0);
    // A broker must drop the older connection when a second one takes the same client id, so bob
    // would have been cut off had mallory been given 202.
    EXPECT_FALSE(Has(bob, "disconnected"));
    EXPECT_EQ(bob.chat->GetState(), ChatService::State::Connected);
}

// The broker drops a payload over its limit before anyone receives it.
TEST_F(MqttChatTest, TheBrokerRefusesOversizedPayloads) {
    Client& bob = Connect("202");
    ASSERT_TRUE(bob.chat->Subscribe({"zarvoGroup"}));
    ServiceForFiveSeconds();
    RawClient sender("666", "666", "pw-666");
    ASSERT_TRUE(sender.Connect(broker.Port()));
    sender.Publish("huddle/test-app/channel/zarvoGroup/666", std::string(10 << 20, 'x'));
    // The first payload is 10 << 20, or 10,485,760 bytes; this one is a single byte over the limit
    // and so tests the boundary itself.
    sender.Publish("huddle/test-app/channel/zarvoGroup/666", std::string(ChatBroker::MESSAGE_SIZE_LIMIT + 1, 'y'));
    sender.Publish("huddle/test-app/channel/zarvoGroup/666", "small");
    sender.Loop(200);
    // The small message was sent last on the same topic and connection, so once it is here
    // anything let through earlier would already be in bob's list.
    ASSERT_TRUE(ServiceUntil([&] { return Has(bob, "channel zarvoGroup 666 small"); }));
    EXPECT_EQ(bob.listener.events, (std::vector<std::string>{"connected", "channel zarvoGroup 666 small"}));
}

// A connection counts as open (a headless frame loop then keeps to the clock) only while it is
// up or being made: a lost or refused one no longer holds the loop to real time.
TEST_F(MqttChatTest, ALostBrokerIsReportedOnceAndAReconnectWorksWhenItIsBack) {
    // The count is shared by the whole process, so the test measures changes from where it began.
    const int openBefore = MqttClient::ClientsOpen();
    Client& ann = Connect("101");
    EXPECT_EQ(MqttClient::ClientsOpen(), openBefore + 1);
    broker.Stop();
    ASSERT_TRUE(ServiceUntil([&] { return Has(ann, "disconnected"); }));
    EXPECT_EQ(MqttClient::ClientsOpen(), openBefore);

    // The broker is still down, so this attempt has to end in a disconnected line of its own: one
    // for the loss and one for the refusal, three events with the first connection.
    ann.chat->Connect(Options(broker.Address(), APP, "101"));
    ASSERT_TRUE(ServiceUntil([&] { return ann.listener.events.size() >= 3; }));
    EXPECT_EQ(ann.listener.events, (std::vector<std::string>{"connected", "disconnected", "disconnected"}));
    EXPECT_EQ(MqttClient::ClientsOpen(), openBefore);

    ASSERT_TRUE(broker.Start().empty());
    ann.chat->Connect(Options(broker.Address(), APP, "101"));
    EXPECT_TRUE(ServiceUntil([&] { return ann.chat->GetState() == ChatService::State::Connected; }));
    EXPECT_EQ(MqttClient::ClientsOpen(), openBefore + 1);
    // Destroying a connected chat must give its place in the count back too. ann refers into this
    // vector and cannot be used after this.
    clients.clear();
    EXPECT_EQ(MqttClient::ClientsOpen(), openBefore);
}

// Names that would change the topic, and settings that are missing, never reach the broker.
TEST_F(MqttChatTest, BadNamesAndSettingsAreRefused) {
    // Ann is connected, so the refusals below come from the names: a slash would add a topic
    // level, # and + are MQTT wildcards, and an empty name would leave an empty level.
    Client& ann = Connect("101");
    EXPECT_FALSE(ann.chat->PublishMessage("zarvo/Group", "x", false));
    EXPECT_FALSE(ann.chat->PublishMessage("#", "x", false));
    EXPECT_FALSE(ann.chat->SendPrivateMessage("+", "x", false));
    EXPECT_FALSE(ann.chat->SendPrivateMessage("", "x", false));

    struct Case {
        ChatConnectOptions options;
    };
    // In turn: no address, an address without a port, a port above 65535, no app id, and a user id
    // with a slash in it.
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
        // A refused Connect both returns false and tells the listener, exactly once, so a caller
        // that waits only for callbacks is not left hanging.
        EXPECT_EQ(listener.events, (std::vector<std::string>{"disconnected"}));
    }
}

}  // namespace
}  // namespace engine::testing
