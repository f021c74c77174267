/*
 * Opens the contest chat panel over a fake chat client and checks which messages reach its cells.
 * The fake stands in the feature registry, answers history and flagged requests at once from its
 * maps, and lets a test deliver live messages on a chosen channel. One test leaves the panel aside
 * and follows the contest hub, which asks for the joined contests' channels after the chat has
 * connected and the season is known.
 */
#include "contest/ContestScreenFixture.h"

#include "src/contest/ContestScreens.h"
#include "src/contest/chat/ContestChat.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/ChannelChat.h"

#include "engine/core/World.h"

#include <map>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// Builds the JSON of one chat message. text and nick are inserted unescaped, so they must not
// contain quotes or backslashes.
std::string ContestChatPanelMessage(const std::string& text, const std::string& nick, bool blocked = false) {
    return R"({"message":")" + text + R"(","friendNickName":")" + nick + R"(","otheruserId":"x","Time":100,"userBlocked":)" +
           (blocked ? "true" : "false") + "}";
}

// The shared chat client as the chat feature offers it: each channel's stored and flagged
// messages, and a delivery of what the client receives on any channel it subscribed.
class FakeChannelChat final : public ChannelChat {
public:
    // The request is noted before done runs, and done runs inside the call, so the panel has its
    // texts without a frame passing. A channel without prepared messages yields an empty list,
    // still reported as a success.
    void GetHistory(const std::string& channel, TextsCallback done) override {
        asked.push_back("history " + channel);
        done(true, history[channel]);
    }
    void GetFlagged(const std::string& channel, TextsCallback done) override {
        asked.push_back("flagged " + channel);
        done(true, flagged[channel]);
    }
    engine::Subscription ListenChannelMessages(MessageHandler handler) override { return delivered.Subscribe(std::move(handler)); }
    engine::Subscription ListenConnected(std::function<void()> handler) override { return connected.Subscribe(std::move(handler)); }

    std::map<std::string, std::vector<std::string>> history, flagged;
    std::vector<std::string> asked;
    // The arguments are the channel, the sender's nickname and the message's JSON.
    engine::Event<std::string, std::string, std::string> delivered;
    engine::Event<> connected;
};

class ContestChatPanelTest : public ContestScreenTest {
protected:
    ContestChatPanelTest() {
        // The chat member exists by the time the constructor's body runs, and the swap is made
        // before the test body can open a panel.
        FeatureRegistry::Current().Replace<ChannelChat>(chat, "test");
        // Messages from this nickname count as the user's own and get the other cell.
        data.userDataModel->nick_name = "me";
    }
    // Returns null when no panel came up, which is how the barred user's test sees the refusal.
    ContestChat* OpenChat(const std::string& id, const std::string& name) {
        ContestData contest;
        contest.contest_id = id;
        contest.name = name;
        ContestScreens::OpenChat(contest);
        harness.StepFrames(1);
        return Find<ContestChat>();
    }
    // The message texts of the panel's cells, top to bottom as the panel keeps them. Null cells
    // are skipped, so the result can be shorter than cells().
    static std::vector<std::string> Shown(const ContestChat& panel) {
        std::vector<std::string> texts;
        for (const auto& cell : panel.cells())
            if (cell) texts.push_back(cell->FindChild("MessageText")->GetComponent<engine::Text>()->text());
        return texts;
    }

    FakeChannelChat chat;
};

TEST_F(ContestChatPanelTest, APanelShowsItsOwnContestsMessagesAndNoOtherChannels) {
    // Of these five, "rude" is flagged, "ignored" is from a blocked user and one is not JSON,
    // which leaves two.
    chat.history["contest-a"] = {ContestChatPanelMessage("kick-off soon", "bob"), ContestChatPanelMessage("rude", "eve"), ContestChatPanelMessage("ignored", "zed", true), "not json",
                                 ContestChatPanelMessage("my pick", "me")};
    chat.flagged["contest-a"] = {ContestChatPanelMessage("rude", "eve")};
    chat.history["contest-b"] = {ContestChatPanelMessage("b only", "ann")};
    ContestChat* a = OpenChat("contest-a", "Sunday sprint");
    ASSERT_NE(a, nullptr);
    // Each list is asked once, and the history comes first.
    EXPECT_EQ(chat.asked, (std::vector<std::string>{"history contest-a", "flagged contest-a"}));
    EXPECT_EQ(a->contestNameText->text(), "SUNDAY SPRINT");
    EXPECT_EQ(Shown(*a), (std::vector<std::string>{"kick-off soon", "my pick"}));
    EXPECT_EQ(a->cells()[1]->name(), "ContestChatUserCell");  // the user's own
    EXPECT_EQ(a->cells()[0]->name(), "ContestChatCell");

    // The client delivers every subscribed channel; only contest-a's reach this panel.
    chat.delivered.Raise("contest-b", "ann", ContestChatPanelMessage("wrong room", "ann"));
    chat.delivered.Raise("contest-a", "bob", ContestChatPanelMessage("go bears", "bob"));
    harness.StepFrames(1);
    EXPECT_EQ(Shown(*a), (std::vector<std::string>{"kick-off soon", "my pick", "go bears"}));

    // The panel closes and the other contest's opens: only its own history and live messages.
    engine::Destroy(a->gameObject());
    // The frame lets the destruction take effect before the next message is delivered.
    harness.StepFrames(1);
    chat.delivered.Raise("contest-a", "bob", ContestChatPanelMessage("after close", "bob"));  // nobody listens now
    ContestChat* b = OpenChat("contest-b", "Monday");
    ASSERT_NE(b, nullptr);
    chat.delivered.Raise("contest-a", "bob", ContestChatPanelMessage("a again", "bob"));
    chat.delivered.Raise("contest-b", "ann", ContestChatPanelMessage("b live", "ann"));
    harness.StepFrames(1);
    EXPECT_EQ(Shown(*b), (std::vector<std::string>{"b only", "b live"}));
}

TEST_F(ContestChatPanelTest, TheNewestTwoHundredStayAndTheInputCountsDown) {
    ContestChat* panel = OpenChat("contest-a", "A");
    ASSERT_NE(panel, nullptr);
    // 201 messages, m0 to m200, are one more than the panel keeps, so m0 is dropped.
    for (int i = 0; i < 201; ++i) chat.delivered.Raise("contest-a", "bob", ContestChatPanelMessage("m" + std::to_string(i), "bob"));
    harness.StepFrames(1);
    ASSERT_EQ(panel->cells().size(), 200u);
    EXPECT_EQ(Shown(*panel).front(), "m1");
    EXPECT_EQ(Shown(*panel).back(), "m200");

    panel->OnTextEnter(std::string(120, 'a'));
    EXPECT_EQ(panel->remainingWordCountText->text(), "180");
    // Blanks alone make no message, yet the field is emptied all the same.
    panel->textField->SetText("   ");
    panel->SendMessageToForum();
    EXPECT_EQ(panel->textField->text(), "");
}

TEST_F(ContestChatPanelTest, AUserBarredFromChatIsToldAndNothingIsAsked) {
    data.userDataModel->is_chat_blocked = 1;
    EXPECT_EQ(OpenChat("contest-a", "A"), nullptr);
    harness.StepFrames(2);
    ASSERT_NE(Alert(), nullptr);
    // The alert shows its texts in capitals.
    EXPECT_EQ(Alert()->ShownTitle(), "WARNING");
    EXPECT_EQ(AlertText(), "CHAT PRIVILEGES HAVE BEEN DEACTIVATED BY THE ADMINISTRATOR. PLEASE CONTACT SUPPORT FOR FURTHER ASSISTANCE.");
    // The refusal comes before the chat client is touched: neither history nor flagged messages
    // may be requested.
    EXPECT_TRUE(chat.asked.empty());
}

// The chat may connect before the season's reply: the joined contests' channels are asked
// once the season is known, never with an empty season (which the server refuses).
TEST_F(ContestChatPanelTest, AChatConnectedBeforeTheSeasonAsksTheContestsOnceTheSeasonIsKnown) {
    ASSERT_TRUE(started);
    // Frames without draining the main-thread queue: no reply is taken in yet.
    for (int i = 0; i < 10 && !chat.connected.HasListeners(); ++i) harness.StepFrames(1);
    ASSERT_TRUE(chat.connected.HasListeners());
    // The case only means something while the season is still unknown.
    ASSERT_TRUE(engine::Preferences::Instance().GetString("season_id").empty());
    chat.connected();
    ASSERT_TRUE(Until([&] { return Find<MultiContestManager>() && !Find<MultiContestManager>()->chatChannels.empty(); }));
    // These are the sample contests the user has joined.
    EXPECT_EQ(Find<MultiContestManager>()->chatChannels, (std::vector<std::string>{"live-derby", "done-cup"}));
    // A request with an empty season would have ended in an alert.
    EXPECT_EQ(AlertText(), "");
}

}  // namespace
}  // namespace game::testing
