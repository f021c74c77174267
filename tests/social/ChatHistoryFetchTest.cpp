/*
 * Checks which stored histories the chat controller reads over HTTP, when it reads them, and how a
 * reply is joined with what it already holds. Live chat runs on the in-process network, while
 * reads go to a fake HTTP client that answers by URL prefix. The tests alternate service turns
 * with frames so that connections and replies both make progress, then count the requests and look
 * at the histories. The last test leaves out the turns and lets frames alone drive a session.
 */
#include "social/SocialEndpointFixture.h"

#include "src/core/navigation/ScreenId.h"
#include "src/social/chat/ChatController.h"
#include "src/social/chat/SocialChatSession.h"

#include "engine/services/StandInChat.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

constexpr char FRIENDS[] = "http://test/chat/friends/";
constexpr char PRIVATE[] = "http://test/chat/private/";
constexpr char PUBLIC[] = "http://test/chat/public/";

// The chat controller on the in-process chat service, its reads on the fake HTTP client.
struct ChatHistoryFetchTest : SocialEndpointTest {
    ChatHistoryFetchTest() {
        engine::ChatService::SetFactory(engine::StandInChat::FactoryOn(network));
        // The partner list names p1, p2 and p3, where p2 has no last message. A last_msg is itself
        // JSON text, hence the escaped quotes inside the raw string.
        http->SetHandler([](const engine::HttpRequest& request) -> std::optional<engine::FakeReply> {
            if (request.url.starts_with(FRIENDS))
                return engine::FakeReply::Text(
                    R"({"status":200,"message":"OK","timestamp":1,"data":{"content":[)"
                    R"({"fr_id":"p1","last_msg":"{\"message\":\"hi\",\"Time\":5}"},{"fr_id":"p2","last_msg":""},)"
                    R"({"fr_id":"p3","last_msg":"{\"message\":\"yo\",\"Time\":7}"}]}})");
            // Forum and private reads get the same two texts. The merge test depends on "new"
            // being among them.
            return engine::FakeReply::Text(R"({"status":200,"message":"OK","timestamp":1,"data":["{\"message\":\"old\"}","{\"message\":\"new\"}"]})");
        });
    }
    ~ChatHistoryFetchTest() override { engine::ChatService::SetFactory(nullptr); }

    ChatController::Options Options() {
        ChatController::Options options;
        options.connect.address = "stand-in";
        options.connect.appId = "app";
        options.connect.userId = "u1";
        options.currentScreen = [] { return ScreenId::Social; };
        options.clock = [this] { return now; };
        return options;
    }
    // Service turns with frames between them, so that the replies come in.
    void Turns(ChatController& chat, int count = 4) {
        for (int i = 0; i < count; ++i) {
            chat.Service();
            Frames(2);
        }
    }
    // Counts from the start of the test, so an unchanged total after a reconnect means that
    // nothing was read again. starts_with adds 0 or 1 per request.
    std::size_t Asked(const std::string& prefix) const {
        std::size_t count = 0;
        for (const auto& request : http->Requests()) count += request.url.starts_with(prefix);
        return count;
    }

    std::shared_ptr<engine::StandInChatNetwork> network = std::make_shared<engine::StandInChatNetwork>();
    double now = 0;
};

TEST_F(ChatHistoryFetchTest, AConnectReadsThePartnerListAndAReconnectNothingThatIsHeld) {
    ChatController chat(Options());
    Turns(chat);
    ASSERT_TRUE(chat.IsConnected());
    EXPECT_EQ(Asked(FRIENDS), 1u);
    // One read for each of the six forums that the Social screen joins.
    EXPECT_EQ(Asked(PUBLIC), 6u);
    EXPECT_EQ(Asked(PRIVATE), 0u) << "no partner's history before its chat opens";
    // The unread counts still see each partner's last message.
    EXPECT_EQ(chat.privateChatHistory["p1"], (std::vector<std::string>{R"({"message":"hi","Time":5})"}));
    // An empty last_msg adds no text, so p2 does not gain a blank message.
    EXPECT_TRUE(chat.privateChatHistory["p2"].empty());
    EXPECT_EQ(chat.privateChatHistory.size(), 3u);

    network->SetRunning(false);
    Turns(chat, 2);
    ASSERT_FALSE(chat.IsConnected());
    network->SetRunning(true);
    // Just past the longest reconnection wait of 60 seconds, so the retry is due however far the
    // waits have grown.
    now += 61;
    Turns(chat);
    ASSERT_TRUE(chat.IsConnected());
    EXPECT_EQ(Asked(PUBLIC), 6u) << "the held forums are not read again";
    EXPECT_EQ(Asked(PRIVATE), 0u);
    // The last message taken from the partner list is not added a second time by the reconnect.
    EXPECT_EQ(chat.privateChatHistory["p1"].size(), 1u);
}

TEST_F(ChatHistoryFetchTest, APartnersHistoryIsReadWhenItsChatOpensAndKeepsWhatArrivedMeanwhile) {
    ChatController chat(Options());
    Turns(chat);
    // With "hi" from the partner list, p1 now holds hi, new, live. One of these is also in the
    // server's reply and two are not.
    chat.UpdateChatHistory("p1", R"({"message":"new"})");
    chat.UpdateChatHistory("p1", R"({"message":"live"})");
    int done = 0;
    chat.GetChatHistory("p1", [&done] { ++done; });
    Frames(3);
    EXPECT_EQ(done, 1);
    ASSERT_EQ(Asked(PRIVATE), 1u);
    EXPECT_EQ(http->Requests().back().url, std::string(PRIVATE) + "u1/p1");
    // The reply (old, new) comes first, followed by the held texts it lacks in their held order
    // (hi, live). "new" is in both and appears once, since equal texts count as the same message.
    EXPECT_EQ(chat.privateChatHistory["p1"],
              (std::vector<std::string>{R"({"message":"old"})", R"({"message":"new"})", R"({"message":"hi","Time":5})",
                                        R"({"message":"live"})"}));
    // Opening one partner's chat leaves the others with just their last message.
    EXPECT_EQ(chat.privateChatHistory["p3"].size(), 1u);
}

TEST_F(ChatHistoryFetchTest, TheSessionServicesItsConnectionEveryFrameWithoutAnyObject) {
    SocialChatSession session(Options());
    // Making the session does not connect it at once; the connection comes with the frames that
    // follow.
    ASSERT_FALSE(session.chatController.IsConnected());
    Frames(2);
    EXPECT_TRUE(session.chatController.IsConnected()) << "connected by the frames alone";
    network->SetRunning(false);
    Frames(2);
    EXPECT_FALSE(session.chatController.IsConnected());
}

}  // namespace
}  // namespace game::testing
