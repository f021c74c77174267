/*
 * Runs chat controllers against an in-process chat network, so that connecting, sending, and
 * losing the service happen without sockets or real waiting. A test makes its controllers through
 * the fixture, pumps them until they are connected, then acts on one and checks the public state
 * and events of either side. The controllers move forward by Service() turns, so the order of
 * sends, subscriptions and turns decides what a test sees. Time is a number in the fixture, which
 * the reconnection tests advance by hand.
 */
#include "src/core/navigation/ScreenId.h"
#include "src/social/chat/ChatController.h"

#include "engine/core/World.h"
#include "engine/services/StandInChat.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

// Controllers on the in-process chat service, on a clock the test moves.
class ChatControllerTest : public ::testing::Test {
protected:
    // The factory is shared by the whole process and must be set before a controller is made. The
    // network already exists here, because member initializers run before the constructor body.
    ChatControllerTest() { engine::ChatService::SetFactory(engine::StandInChat::FactoryOn(network)); }
    // Takes the factory back, so that a later test in the same process does not get clients on
    // this test's network.
    ~ChatControllerTest() override { engine::ChatService::SetFactory(nullptr); }

    // The screen is fixed for the life of the controller, but the clock reads the fixture's
    // present time through this, so a controller must not outlive its fixture.
    std::unique_ptr<ChatController> Make(const std::string& userId, ScreenId screen = ScreenId::Trade) {
        ChatController::Options options;
        options.connect.address = "stand-in";
        options.connect.appId = "app";
        options.connect.userId = userId;
        options.currentScreen = [screen] { return screen; };
        options.clock = [this] { return now; };
        return std::make_unique<ChatController>(options);
    }
    // Two service turns: what one sends, the other receives.
    void Pump(std::initializer_list<ChatController*> controllers) {
        // The controllers are serviced in list order, so what a later one causes in the first
        // round can still reach an earlier one in the second.
        for (int i = 0; i < 2; ++i)
            for (ChatController* c : controllers) c->Service();
    }

    engine::World world;
    std::shared_ptr<engine::StandInChatNetwork> network = std::make_shared<engine::StandInChatNetwork>();
    // In seconds, the unit SecondsToReconnect() answers in.
    double now = 0;
};

TEST_F(ChatControllerTest, ForumMessagesRaiseThenStoreAndOtherChannelsAreNotStored) {
    auto ann = Make("101", ScreenId::Social);
    auto bob = Make("202", ScreenId::Social);
    Pump({ann.get(), bob.get()});
    ASSERT_TRUE(ann->IsConnected());
    std::vector<std::string> seen;
    // Looks into the store at the moment of the event. A size of 0 here and one message after the
    // pump prove that the event is raised before the message is stored; a handler that needs the
    // new text must take it from its arguments.
    auto listening = bob->ChannelMessgeRecived.Subscribe([&](std::string channel, std::string sender, std::string) {
        const auto* store = bob->ForumHistory(channel);
        seen.push_back(channel + " " + sender + " stored:" + std::to_string(store ? store->data.size() : 0));
    });
    ann->SendGroupMessage("zarvoTradeGroup", R"({"message":"a","otheruserId":"101"})");
    // Sent before bob joins the channel, so "b" never reaches him; "c", sent after the Subscribe
    // below, does. Swapping these lines changes the expected list.
    ann->SendGroupMessage("contest-77", R"({"message":"b","otheruserId":"101"})");
    bob->Subscribe({"contest-77"});
    ann->SendGroupMessage("contest-77", R"({"message":"c","otheruserId":"101"})");
    Pump({ann.get(), bob.get()});

    EXPECT_EQ(seen, (std::vector<std::string>{"zarvoTradeGroup 101 stored:0", "contest-77 101 stored:0"}));
    ASSERT_TRUE(bob->ForumTradeHistory);
    EXPECT_EQ(bob->ForumTradeHistory->data, (std::vector<std::string>{R"({"message":"a","otheruserId":"101"})"}));
    // The event was raised for this channel, yet it has no store: a null history means a channel
    // that is not kept, so callers must test the pointer.
    EXPECT_EQ(bob->ForumHistory("contest-77"), nullptr);
    ASSERT_TRUE(ann->ForumTradeHistory);  // the publisher's own message comes back to it
    // A forum's store comes into being with its content; nothing was sent to this one, so it stays
    // unset.
    EXPECT_FALSE(ann->ForumGeneralHistory);
}

TEST_F(ChatControllerTest, PrivateMessagesAreRecordedOnceAndTheEchoOnlyRaises) {
    auto ann = Make("101");
    auto bob = Make("202");
    Pump({ann.get(), bob.get()});
    int annEvents = 0;
    auto listening = ann->privateMessgeRecived.Subscribe([&](std::string, std::string, std::string) { ++annEvents; });
    const std::string hello = R"({"message":"hello","otheruserId":"101"})";
    // The last argument travels with the message and shows up as forwardToWebhook in the network's
    // record below.
    ann->SendPrivateMessage("202", hello, true);
    Pump({ann.get(), bob.get()});

    EXPECT_EQ(annEvents, 1);  // the echo
    // Neither the send nor its echo writes to the sender's history or recent list, so the message
    // cannot be recorded twice on this side.
    EXPECT_TRUE(ann->privateChatHistory.empty());
    EXPECT_FALSE(ann->recentchat);
    EXPECT_EQ(bob->privateChatHistory["101"], (std::vector<std::string>{hello}));
    ASSERT_TRUE(bob->recentchat);
    ASSERT_EQ(bob->recentchat->data.content.size(), 1u);
    EXPECT_EQ(bob->recentchat->data.content[0].last_msg, hello);
    ASSERT_EQ(network->Sent().size(), 1u);
    EXPECT_TRUE(network->Sent()[0].forwardToWebhook);

    // A known partner's entry is changed where it stands and an unknown one is added behind it:
    // 101 stays first with its new text, 303 makes the count 2.
    bob->UpdateRecenData("101", "later");
    bob->UpdateRecenData("303", "new");
    ASSERT_EQ(bob->recentchat->data.content.size(), 2u);
    EXPECT_EQ(bob->recentchat->data.content[0].last_msg, "later");
    // An id that is not in the list removes nothing.
    bob->Deleteuser("999");
    EXPECT_EQ(bob->recentchat->data.content.size(), 2u);
    bob->Deleteuser("101");
    ASSERT_EQ(bob->recentchat->data.content.size(), 1u);
    EXPECT_EQ(bob->recentchat->data.content[0].fr_id, "303");
    EXPECT_EQ(bob->privateChatHistory.count("101"), 1u);  // the history stays
}

TEST_F(ChatControllerTest, TheSocialScreenSubscribesTheSixForumsAndOtherScreensNone) {
    auto social = Make("101", ScreenId::Social);
    auto trade = Make("202", ScreenId::Trade);
    Pump({social.get(), trade.get()});
    auto* socialClient = dynamic_cast<engine::StandInChat*>(social->chatClient.get());
    auto* tradeClient = dynamic_cast<engine::StandInChat*>(trade->chatClient.get());
    ASSERT_TRUE(socialClient && tradeClient);
    // Comparing whole sets also fails on an extra channel, not just on a missing one.
    EXPECT_EQ(socialClient->Channels(),
              (std::set<std::string>{"zarvoGroup", "zarvoTradeGroup", "zarvoCollectionGroup", "zarvoContestGroup",
                                     "zarvoCardHunterGroup", "zarvoPackBattleGroup"}));
    EXPECT_TRUE(tradeClient->Channels().empty());
}

// No forum is joined on behalf of this screen; its channels come from explicit Subscribe calls, as
// with contest-77 in the first test.
TEST_F(ChatControllerTest, OnTheContestScreenNothingIsSubscribed) {
    auto contest = Make("101", ScreenId::Contest);
    Pump({contest.get()});
    EXPECT_TRUE(dynamic_cast<engine::StandInChat*>(contest->chatClient.get())->Channels().empty());
}

TEST_F(ChatControllerTest, ReconnectionWaitsOneSecondDoublingToSixtyWhileTheServiceIsDown) {
    auto ann = Make("101");
    Pump({ann.get()});
    ASSERT_TRUE(ann->IsConnected());
    std::vector<bool> changes;
    auto listening = ann->connectionChanged.Subscribe([&](bool connected) { changes.push_back(connected); });
    network->SetRunning(false);
    // The first, successful connection has been counted already, so the loop checks attempts
    // relative to this number.
    const int before = network->ConnectAttempts();
    std::vector<double> waits;
    // Nine rounds cover six waits from 1 to 32 and then the limit three times, where doubling
    // alone would give 64, 128 and 256.
    for (int attempt = 0; attempt < 9; ++attempt) {
        ann->Service();  // the loss, or the refusal of the last attempt
        ASSERT_TRUE(ann->SecondsToReconnect()) << attempt;
        const double wait = *ann->SecondsToReconnect();
        waits.push_back(wait);
        // Stops a quarter second short of the deadline. In the first round the wait is 1, so the
        // clock stands at 0.75 and no attempt may be made; the next step brings it to 1.0 and the
        // attempt is due.
        now += wait - 0.25;  // quarters keep the clock exact
        ann->Service();
        EXPECT_EQ(network->ConnectAttempts(), before + attempt) << "no attempt before the wait is over";
        now += 0.25;
        ann->Service();  // the attempt
        EXPECT_EQ(network->ConnectAttempts(), before + attempt + 1);
    }
    EXPECT_EQ(waits, (std::vector<double>{1, 2, 4, 8, 16, 32, 60, 60, 60}));

    network->SetRunning(true);
    // Takes in the refusal of the ninth attempt, which sets the wait read on the next line. Of the
    // two turns after that, the first makes the attempt and the second takes in its success.
    ann->Service();
    now += *ann->SecondsToReconnect();
    ann->Service();
    ann->Service();
    EXPECT_TRUE(ann->IsConnected());
    EXPECT_FALSE(ann->SecondsToReconnect());
    // The first change is the loss and the last is the return; what the refused attempts raise in
    // between is left open.
    EXPECT_EQ(changes.front(), false);
    EXPECT_EQ(changes.back(), true);

    network->SetRunning(false);
    ann->Service();
    EXPECT_EQ(*ann->SecondsToReconnect(), 1);  // a made connection starts the waits again
}

TEST_F(ChatControllerTest, AClientDisconnectedByTheAppIsNotReconnected) {
    auto ann = Make("101");
    Pump({ann.get()});
    ann->Disconnect("disconnect by client logic");
    // Twice the longest wait, so a planned retry would be due by now.
    now += 120;
    Pump({ann.get()});
    EXPECT_FALSE(ann->IsConnected());
    EXPECT_FALSE(ann->SecondsToReconnect());
}

}  // namespace
}  // namespace game
