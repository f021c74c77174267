/*
 * Puts two chat controllers on a real MQTT broker, started anew for each test, and checks what is
 * delivered, what is kept and how a lost broker is found again. Messages cross real sockets, so
 * the tests service both controllers in wall-clock time until a condition holds or a limit passes.
 * A plain MQTT client logs in as a third user and publishes bodies that a controller would not
 * send itself, to show what the receiving side drops.
 */
#include "engine/services/ChatBroker.h"
#include "common/WaitInRealTime.h"

#include "src/core/navigation/ScreenId.h"
#include "src/social/chat/ChatController.h"
#include "src/social/chat/ChatModel.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>
#include <mosquitto.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace game {
namespace {

// Two users' chat controllers, as two copies of the app hold them, on a real broker of the
// test's own: forum and private messages, the echo of own messages and a block notice.
class ChatOverBrokerTest : public ::testing::Test {
protected:
    // A machine without a broker skips these tests, while another start problem fails them; in
    // both cases the test body does not run. The users must be known to the broker before the
    // controllers log in.
    void SetUp() override {
        const std::string problem = broker.Start();
        if (problem.find("not installed") != std::string::npos) GTEST_SKIP() << problem;
        ASSERT_TRUE(problem.empty()) << problem;
        engine::ChatService::SetFactory(nullptr);
        // The "pw-" passwords must match those in Make and Outsider; 666 is the outsider's login.
        // An empty answer from AddUser means success.
        for (const char* user : {"101", "202", "666"}) ASSERT_EQ(broker.AddUser(user, std::string("pw-") + user), "");
        ann = Make("101");
        bob = Make("202");
        ASSERT_TRUE(PumpUntil([&] { return ann->IsConnected() && bob->IsConnected(); }));
        // Let the forum subscriptions reach the broker.
        PumpFor(std::chrono::milliseconds(300));
    }

    // No clock is set, so the reconnection waits of these controllers follow the frame clock,
    // which the last test relies on.
    std::unique_ptr<ChatController> Make(const std::string& userId) {
        ChatController::Options options;
        options.connect.address = broker.Address();
        options.connect.appId = "test-chat-app";
        options.connect.userId = userId;
        options.connect.userName = userId;
        options.connect.password = "pw-" + userId;
        options.currentScreen = [] { return ScreenId::Social; };
        return std::make_unique<ChatController>(options);
    }
    // False when the limit passes first, so the result has to be checked.
    [[nodiscard]] bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        return testing_support::WaitInRealTime([this] { Service(); }, done, limit, std::chrono::milliseconds(5));
    }
    // Services both for the whole of limit: lets what is in flight land where nothing marks it.
    void PumpFor(std::chrono::milliseconds limit) { testing_support::RunForRealTime([this] { Service(); }, limit); }
    // Needs both controllers, so it may be called only after SetUp has made them.
    void Service() {
        ann->Service();
        bob->Service();
    }
    // otheruserId names the sender, and receivers compare it with the user who published. An id
    // other than 101 or 202, the empty one included, gets the third nickname.
    static std::string Message(const std::string& text, const std::string& from) {
        ChatModel model(text, from == "101" ? "Ann" : from == "202" ? "Bob" : "Mallory", "");
        model.otheruserId = from;
        return ToJsonText(model);
    }

    engine::World world;
    // Declared before the controllers and so destroyed after them: they go away while their broker
    // still exists.
    engine::testing::ChatBroker broker;
    std::unique_ptr<ChatController> ann, bob;
};

TEST_F(ChatOverBrokerTest, AForumMessageReachesBothUsersAndEntersTheirStores) {
    const std::string text = Message("kickoff soon", "101");
    ann->SendGroupMessage("zarvoGroup", text);
    // The sender's store is filled by the broker's copy too, so the two arrive independently and
    // both must be waited for.
    ASSERT_TRUE(PumpUntil([&] { return ann->ForumGeneralHistory && bob->ForumGeneralHistory; }));
    EXPECT_EQ(bob->ForumGeneralHistory->data, (std::vector<std::string>{text}));
    EXPECT_EQ(ann->ForumGeneralHistory->data, (std::vector<std::string>{text}));  // shown when it comes back
    EXPECT_FALSE(bob->ForumTradeHistory);
}

TEST_F(ChatOverBrokerTest, APrivateMessageReachesItsRecipientAndEchoesToItsSender) {
    std::vector<std::string> annHeard;
    auto listening = ann->privateMessgeRecived.Subscribe(
        [&](std::string, std::string sender, std::string message) { annHeard.push_back(sender + " " + message); });
    const std::string text = Message("trade?", "101");
    ann->SendPrivateMessage("202", text, true);
    // Asks with count() because [] would create the entry it looks for, and the wait would then
    // end on an empty history.
    ASSERT_TRUE(PumpUntil([&] { return bob->privateChatHistory.count("101") && !annHeard.empty(); }));
    EXPECT_EQ(bob->privateChatHistory["101"], (std::vector<std::string>{text}));
    EXPECT_EQ(annHeard, (std::vector<std::string>{"101 " + text}));
    EXPECT_TRUE(ann->privateChatHistory.empty());  // the sender records its own send, not the echo

    // A block notice is an ordinary private message with a flag and no text. It must name its
    // sender, 202, or ann's controller would drop it.
    ChatModel notice;
    notice.userBlocked = true;
    notice.otheruserId = "202";
    bob->SendPrivateMessage("101", ToJsonText(notice), false);
    ASSERT_TRUE(PumpUntil([&] { return ann->privateChatHistory.count("202"); }));
    const auto received = ChatController::GetChatModel(ann->privateChatHistory["202"].front());
    ASSERT_TRUE(received);
    EXPECT_TRUE(received->userBlocked);
}

// A third party on the broker, with a login of its own, as any other client could be.
class Outsider {
public:
    // The name and password must be set before connecting, as they go out with the connect
    // request. The broker's answer to the login is read later, by the loop in Publish.
    Outsider(int port) {
        mosquitto_lib_init();
        _client = mosquitto_new("666", true, nullptr);
        mosquitto_username_pw_set(_client, "666", "pw-666");
        connected = mosquitto_connect(_client, "127.0.0.1", port, 30) == MOSQ_ERR_SUCCESS;
    }
    ~Outsider() {
        mosquitto_disconnect(_client);
        mosquitto_destroy(_client);
    }
    // Publishes with QoS 1, not retained. No network thread runs here, so the loop calls, each
    // waiting up to 10 ms for traffic, send the message and read the broker's answers.
    void Publish(const std::string& topic, const std::string& payload) {
        mosquitto_publish(_client, nullptr, topic.c_str(), static_cast<int>(payload.size()), payload.data(), 1, false);
        for (int i = 0; i < 20; ++i) mosquitto_loop(_client, 10, 1);
    }
    bool connected = false;

private:
    mosquitto* _client = nullptr;
};

// What others send is kept only within the sizes anyone may send (longer messages are dropped
// whole) and only when the body names the user who published it.
TEST_F(ChatOverBrokerTest, MessagesTooLongOrInAnotherSendersNameAreDropped) {
    Outsider mallory(broker.Port());
    ASSERT_TRUE(mallory.connected);
    // Both topics carry 666, the user who really publishes. The body's otheruserId is set apart
    // from it, which lets the cases below make the two disagree.
    const std::string forum = "huddle/test-chat-app/channel/zarvoGroup/666";
    const std::string toBob = "huddle/test-chat-app/private/202/666/202";
    const std::string fine = Message("fine", "666");
    const std::string longest = Message(std::string(500, 'x'), "666");
    // 250 one-byte and 250 two-byte characters: 500 characters in 250 + 500 = 750 bytes. It is
    // kept, so the limit counts characters, not bytes.
    const std::string accented = Message(std::string(250, 'x') + [] {
        std::string e;
        for (int i = 0; i < 250; ++i) e += "\xC3\xA9";  // one character, two bytes
        return e;
    }(), "666");
    struct Case {
        const char* name;
        std::string payload;
        bool kept;
    };
    // The limit lies between 500 and 501 characters and applies to the message text, not to the
    // JSON around it, which is longer still. The cases to be dropped fail by length, by sender or
    // by not being JSON.
    const Case cases[] = {
        {"a message of its own", fine, true},
        {"500 characters", longest, true},
        {"500 characters in 750 bytes", accented, true},
        {"501 characters", Message(std::string(501, 'x'), "666"), false},
        {"a megabyte", Message(std::string(1 << 20, 'x'), "666"), false},
        {"in Ann's name", Message("it is me, Ann", "101"), false},
        {"in nobody's name", Message("anonymous", ""), false},
        {"not a message", "<size=120>", false},
    };
    std::vector<std::string> kept;
    // Each body goes to the forum and to bob's private topic, since both ways in must apply the
    // same rules. kept grows in sending order, the order the stores are compared in.
    for (const Case& c : cases) {
        mallory.Publish(forum, c.payload);
        mallory.Publish(toBob, c.payload);
        if (c.kept) kept.push_back(c.payload);
    }
    mallory.Publish(forum, "end");
    ASSERT_TRUE(PumpUntil([&] {
        return bob->ForumGeneralHistory && bob->ForumGeneralHistory->data.size() >= kept.size() &&
               bob->privateChatHistory["666"].size() >= kept.size();
    }));
    // The wait above can end once the three good messages are in, while later ones are still on
    // their way. This gives a wrongly kept one time to show up in the exact comparisons.
    PumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(bob->ForumGeneralHistory->data, kept);
    EXPECT_EQ(bob->privateChatHistory["666"], kept);
}

TEST_F(ChatOverBrokerTest, AStoppedBrokerIsRetriedWithGrowingWaitsAndRejoinedWhenBack) {
    broker.Stop();
    ASSERT_TRUE(PumpUntil([&] { return !ann->IsConnected() && ann->SecondsToReconnect(); }));
    // The first wait is one second, and part of it may have passed already.
    EXPECT_LE(*ann->SecondsToReconnect(), 1.0);
    // The controllers keep the address they were given in Make, so rejoining needs the broker back
    // at that same address.
    ASSERT_TRUE(broker.Start().empty());
    // The waits run on the frame clock, which this test moves by hand.
    bool rejoined = false;
    // 200 steps of 0.5 s make 100 s of frame time, more than the longest wait of 60 s, while the
    // real time spent waiting stays near 200 x 20 ms = 4 s.
    for (int step = 0; step < 200 && !rejoined; ++step) {
        world.Step(0.5f);
        rejoined = PumpUntil([&] { return ann->IsConnected(); }, std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(rejoined) << "Ann rejoined within 100 s of frame time";
}

}  // namespace
}  // namespace game
