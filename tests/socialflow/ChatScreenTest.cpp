/*
 * Tests the chat screens with two chat clients in one process: the hub's own client for u1 and a
 * second one that plays the partner u2. Text goes from the input field through the screen and the
 * chat service into the partner's history, and replies come back the same way to be drawn as
 * cells. Neither side moves on its own, so each step is followed by Pump, which services the
 * partner and runs a frame. Leaving a screen is done by destroying it, after which the tests count
 * the push requests that went out.
 */
#include "socialflow/SocialHubFixture.h"

#include "src/core/navigation/NavigationController.h"
#include "src/social/SocialView.h"
#include "src/social/chat/ChatController.h"
#include "src/social/chat/ChatCellSizeController.h"
#include "src/social/chat/ChatModel.h"
#include "src/social/chat/Chathandler.h"

#include "engine/resources/Resources.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/ScrollRect.h"
#include "src/social/chat/CommunityChat.h"
#include "src/social/chat/SocialChatSession.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

constexpr char PUSH_URL[] = "http://test/chat/push";

// The chat screens of user u1 ("Ace") on the hub, with partner u2 ("Bo") as a second chat
// client on the same in-process chat service.
class ChatScreenTest : public SocialHubTest {
protected:
    ChatScreenTest() {
        AppConfig config = HubConfig();
        config.SendPushNotification = PUSH_URL;
        // The configuration is in place before the hub starts, so a nudge goes to the address the
        // tests count.
        AppConfig::SetInstance(config);
        UserDetailsResponseModel user = Ace();
        user.on_boarding_v2 = 0;
        StartAs(user);
        social = &engine::GameObject::Create("Social").AddComponent<SocialView>();
        ChatController::Options options;
        options.connect = {"stand-in", "test-chat-app", "2.0", "u2", "", ""};
        partnerChat = std::make_unique<ChatController>(options);
        partner.user_id = "u2";
        partner.nick_name = "Bo";
        Pump();
    }
    // The harness does not drive the partner's client, so it is serviced by hand before each
    // frame. Several rounds are needed because a message has to reach the service, then the other
    // client, and then the screen.
    void Pump(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            partnerChat->Service();
            harness.StepFrames(1);
        }
    }
    Chathandler& OpenPrivateChat() {
        auto* screen = engine::Resources::Instantiate(Chathandler::PRIVATE_TEMPLATE);
        auto* chat = screen->GetComponent<Chathandler>();
        // The partner is set before the first frame runs, so the screen never has to start without
        // one.
        chat->SetDetals(partner);
        Pump();
        return *chat;
    }
    // Counts active children only, so cells that exist but are hidden do not count. A screen
    // without private content is taken to be a forum.
    static int Cells(const Chathandler& chat) {
        const engine::GameObject& content = chat.privateChatContent ? *chat.privateChatContent : *chat.ForumChatContent;
        int shown = 0;
        for (int i = 0; i < content.childCount(); ++i) shown += content.GetChild(i).activeSelf() ? 1 : 0;
        return shown;
    }
    void Send(Chathandler& chat, const std::string& text) {
        chat.textField->SetText(text);
        chat.SendPrivateMessage();
        Pump();
    }
    // The nudge is decided as the screen goes away, and the frames afterwards let the request go
    // out. The reference is dead once this returns.
    void Leave(Chathandler& chat) {
        engine::Destroy(chat.gameObject());
        Pump();
    }

    SocialView* social = nullptr;
    std::unique_ptr<ChatController> partnerChat;
    UserDetailsResponseModel partner;
};

TEST_F(ChatScreenTest, APrivateMessageIsFilteredDrawnSentAndLeavingUnansweredNudgesThePartner) {
    Chathandler& chat = OpenPrivateChat();
    ASSERT_TRUE(SocialChatSession::ControllerOf() && SocialChatSession::ControllerOf()->IsConnected());
    Send(chat, "  what a damn catch  ");

    EXPECT_EQ(Cells(chat), 1);
    // Each client files a conversation under the other person's id: the partner's copy is under
    // u1, and the hub's own copy is under u2.
    ASSERT_EQ(partnerChat->privateChatHistory["u1"].size(), 1u);
    const auto received = ChatController::GetChatModel(partnerChat->privateChatHistory["u1"][0]);
    ASSERT_TRUE(received);
    // Outer spaces are trimmed and the listed word becomes four stars before sending, so the
    // partner receives the filtered text and not what was typed.
    EXPECT_EQ(received->message, "what a **** catch");
    EXPECT_EQ(received->friendNickName, "Ace");
    EXPECT_EQ(received->userid, "u2");
    EXPECT_EQ(SocialChatSession::ControllerOf()->privateChatHistory["u2"].size(), 1u);  // recorded once, not again by the echo
    EXPECT_EQ(chat.textField->text(), "");

    Leave(chat);
    ASSERT_EQ(CountRequests(PUSH_URL), 1);
}

TEST_F(ChatScreenTest, AReplyDuringTheVisitDrawsAndSuppressesTheNudge) {
    Chathandler& chat = OpenPrivateChat();
    Send(chat, "hi");
    ChatModel reply("hey", "Bo", "");
    // The writer of a message goes into otheruserId, so a reply from Bo carries his own id here
    // and not Ace's.
    reply.otheruserId = "u2";
    partnerChat->SendPrivateMessage("u1", ToJsonText(reply), true);
    Pump();
    EXPECT_EQ(Cells(chat), 2);
    EXPECT_TRUE(chat.didReceiveAnymessage);
    Leave(chat);
    EXPECT_EQ(CountRequests(PUSH_URL), 0);
}

TEST_F(ChatScreenTest, AMessageToABlockedPartnerIsNeitherSentNorShownAsSent) {
    // The block is in place before the screen opens and before the send, so the message must be
    // stopped on this side and the partner's history stays empty.
    social->blockedUserIds.push_back("u2");
    Chathandler& chat = OpenPrivateChat();
    Send(chat, "are you there");
    EXPECT_EQ(Cells(chat), 0);
    EXPECT_TRUE(chat.statusText->gameObject().activeSelf());
    EXPECT_EQ(chat.statusText->text(), "YOU BLOCKED THIS USER. YOUR MESSAGE WAS NOT SENT.");
    EXPECT_TRUE(partnerChat->privateChatHistory.empty());
    Leave(chat);
    EXPECT_EQ(CountRequests(PUSH_URL), 0);
}

TEST_F(ChatScreenTest, OnlyReadingSendsNoNudgeAndSpacesSendNothing) {
    Chathandler& chat = OpenPrivateChat();
    // Nothing but spaces trims down to an empty message. As nothing was sent during the visit,
    // leaving causes no push either.
    Send(chat, "    ");
    EXPECT_EQ(Cells(chat), 0);
    EXPECT_TRUE(partnerChat->privateChatHistory.empty());
    Leave(chat);
    EXPECT_EQ(CountRequests(PUSH_URL), 0);
}

TEST_F(ChatScreenTest, TheListKeepsTheNewest200CellsAndBlockNoticesAreNeverDrawn) {
    Chathandler& chat = OpenPrivateChat();
    // Messages m0 to m204 go in, five more than the list keeps, so the five oldest have to make
    // room.
    for (int i = 0; i < 205; ++i) {
        ChatModel model("m" + std::to_string(i), "Bo", "");
        chat.CreateMessage(ToJsonText(model), *chat.privateChatContent, false, "");
    }
    EXPECT_EQ(Cells(chat), 200);
    ChatModel notice;
    notice.userBlocked = true;
    chat.CreateMessage(ToJsonText(notice), *chat.privateChatContent, false, "");
    chat.CreateMessage("not json", *chat.privateChatContent, false, "");
    EXPECT_EQ(Cells(chat), 200);
}

TEST_F(ChatScreenTest, TheCounterShowsTheCharactersLeft) {
    Chathandler& chat = OpenPrivateChat();
    EXPECT_EQ(chat.remainingWordCountText->text(), "500");
    chat.textField->SetText("twenty characters!!!");
    chat.OnTextEnter();
    EXPECT_EQ(chat.remainingWordCountText->text(), "480");
    // Each letter takes two bytes in UTF-8. The counter works in characters, so five letters leave
    // 495, where counting the ten bytes would leave 490.
    chat.textField->SetText("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");  // "ééééé"
    chat.OnTextEnter();
    EXPECT_EQ(chat.remainingWordCountText->text(), "495");
}

TEST_F(ChatScreenTest, TheListGivesUpRoomWhileTheMessageIsTypedAndGetsItBack) {
    // The scripted keyboard is static state that outlives the screen, which is why it is switched
    // off again at the end of the test.
    engine::Keyboard::SetScripted(true, {0, 0, 1080, 700});
    Chathandler& chat = OpenPrivateChat();
    auto* panel = chat.gameObject().GetComponent<CommunityChat>();
    ASSERT_TRUE(panel);
    auto& list = chat.scroll->gameObject().transform();
    harness.StepFrames(2);
    const float height = list.rect().height;
    ASSERT_GT(height, 0);
    chat.textField->ActivateInputField();
    harness.StepFrames(5);  // many frames in the field: shortened once
    // The list gives up 15 percent of its height once. If each of the five frames shortened it
    // again, about 44 percent would be left.
    EXPECT_NEAR(list.rect().height, height * 0.85f, 0.5f);
    // Position 1 is the top of the list, the oldest messages. While the field is in use the list
    // has to return to 0, the bottom, within the time stepped below.
    chat.scroll->SetVerticalNormalizedPosition(1);
    harness.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(chat.scroll->verticalNormalizedPosition(), 0) << "the newest message shows";
    chat.textField->SetText("draft");
    panel->CancelMsgBtnAction();
    EXPECT_EQ(chat.textField->text(), "");
    chat.textField->DeactivateInputField();
    // Leaving the field is what returns the height. The frames give the panel the chance to notice
    // that the input has ended.
    harness.StepFrames(2);
    EXPECT_NEAR(list.rect().height, height, 0.5f);
    engine::Keyboard::SetScripted(false);
}

TEST_F(ChatScreenTest, ABlockNoticeBlocksItsSenderForTheVisit) {
    // No chat screen is open in this test, so the notice has to be handled as the message arrives
    // and not when a conversation is drawn.
    ChatModel notice;
    notice.userBlocked = true;
    notice.otheruserId = "u2";
    partnerChat->SendPrivateMessage("u1", ToJsonText(notice), false);
    Pump();
    EXPECT_TRUE(social->IsBlockedUser("u2"));
}

// Tags from another user are text: the bubble and the nick name show them as typed.
TEST_F(ChatScreenTest, AStrangersRichTextTagsShowAsTyped) {
    Chathandler& chat = OpenPrivateChat();
    ChatModel reply("<size=120>huge</size>", "<b>Bo</b>", "");
    reply.otheruserId = "u2";
    partnerChat->SendPrivateMessage("u1", ToJsonText(reply), true);
    Pump();
    ASSERT_EQ(Cells(chat), 1);
    const auto* cell = chat.privateChatContent->GetChild(0).GetComponent<ChatCellSizeController>();
    ASSERT_TRUE(cell && cell->descriptionText && cell->nickNameText);
    // VisibleText is what a reader sees, so tags that still appear in it were not applied as
    // formatting.
    EXPECT_EQ(cell->descriptionText->VisibleText(), "<size=120>huge</size>");
    EXPECT_EQ(cell->nickNameText->VisibleText(), "<b>Bo</b>");
}

// A stored conversation may hold anything: a message past 500 characters is not drawn at all.
TEST_F(ChatScreenTest, StoredMessagesPastTheLengthLimitAreNotDrawn) {
    Chathandler& chat = OpenPrivateChat();
    // 500 characters in 1000 bytes, to show that the limit counts characters and not bytes.
    const std::string accented = [] {
        std::string text;
        for (int i = 0; i < 500; ++i) text += "\xC3\xA9";
        return text;
    }();
    // The second field is the running total of cells and not the number added by the case. The
    // first two texts are exactly at the limit and bring it to 1 and 2; one character more, or ten
    // million more, leaves it at 2.
    const struct {
        std::string text;
        int cells;
    } cases[] = {{std::string(500, 'x'), 1}, {accented, 2}, {std::string(501, 'x'), 2}, {accented + "x", 2},
                 {std::string(10 << 20, 'x'), 2}};
    for (const auto& c : cases) {
        ChatModel model(c.text, "Bo", "");
        chat.CreateMessage(ToJsonText(model), *chat.privateChatContent, false, "");
        EXPECT_EQ(Cells(chat), c.cells) << c.text.size() << " bytes";
    }
}

}  // namespace
}  // namespace game::testing
