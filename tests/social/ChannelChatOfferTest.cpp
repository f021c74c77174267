#include "src/core/hub/GameManager.h"
#include "src/core/navigation/ScreenId.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/ChannelChat.h"
#include "src/social/chat/ChannelChatOffer.h"
#include "src/social/chat/SocialChatSession.h"
#include "src/core/services/ChatService.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/StandInChat.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

ChatController::Options OptionsOf(const std::string& userId) {
    ChatController::Options options;
    options.connect.address = "stand-in";
    options.connect.appId = "app";
    options.connect.userId = userId;
    options.currentScreen = [] { return ScreenId::Contest; };
    options.clock = [] { return 0.0; };
    return options;
}

// Two apps' chat clients on one chat service: this app's through the hub and the registry's
// ChannelChat, as the contest screens reach it, and another user's beside it.
class ChannelChatOfferTest : public ::testing::Test {
protected:
    ChannelChatOfferTest() {
        engine::ChatService::SetFactory(engine::StandInChat::FactoryOn(network));
        ChatService::Current().SetSession(std::make_unique<SocialChatSession>(OptionsOf("101")));
        other = std::make_unique<ChatController>(OptionsOf("202"));
        OfferChannelChat(FeatureRegistry::Current());
    }
    ~ChannelChatOfferTest() override { engine::ChatService::SetFactory(nullptr); }

    void Pump() {
        for (int i = 0; i < 3; ++i) {
            if (ChatService::Current().Session()) ChatService::Current().Session()->Service();
            other->Service();
        }
    }

    engine::World world;
    std::shared_ptr<engine::StandInChatNetwork> network = std::make_shared<engine::StandInChatNetwork>();
    GameManager& hub = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    std::unique_ptr<ChatController> other;  // made on the stand-in service
};

TEST_F(ChannelChatOfferTest, TheHubsClientHearsOnlyTheContestsItSubscribed) {
    ChannelChat* chat = Offered<ChannelChat>();
    ASSERT_NE(chat, nullptr);
    int connected = 0;
    std::vector<std::string> heard;
    engine::Subscription onConnect = chat->ListenConnected([&] { ++connected; });
    engine::Subscription onMessage = chat->ListenChannelMessages(
        [&](const std::string& channel, const std::string&, const std::string& message) { heard.push_back(channel + ": " + message); });
    Pump();
    EXPECT_EQ(connected, 1);
    // This user joined contest-a only; the other user sits in both.
    ChatService::Current().SubscribeChat({"contest-a"});
    other->Subscribe({"contest-a", "contest-b"});
    Pump();
    other->SendGroupMessage("contest-b", R"({"message":"b only","otheruserId":"202"})");
    other->SendGroupMessage("contest-a", R"({"message":"for a","otheruserId":"202"})");
    Pump();
    EXPECT_EQ(heard, std::vector<std::string>{R"(contest-a: {"message":"for a","otheruserId":"202"})"});

    // Leaving the contests drops the client; what is sent then reaches nobody here.
    ChatService::Current().UnsubscribeChat({"contest-a"});
    EXPECT_EQ(ChatService::Current().Session(), nullptr);
    other->SendGroupMessage("contest-a", R"({"message":"late","otheruserId":"202"})");
    Pump();
    EXPECT_EQ(heard.size(), 1u);
    // Without a client nothing is listened to, and the old subscriptions end harmlessly.
    engine::Subscription none = chat->ListenChannelMessages([&](const std::string&, const std::string&, const std::string&) {
        heard.push_back("none");
    });
    onMessage.Release();
    onConnect.Release();
    EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
}  // namespace game
