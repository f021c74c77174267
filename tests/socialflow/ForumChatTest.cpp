/*
 * Tests the trade forum: which stored and live messages are drawn, what flagging one sends to the
 * server, and what a tap on a sender opens. The fixture scripts the flag list and the history
 * before any screen exists, and a test then opens the forum and calls GetForumHistory to bring the
 * messages in. The stored "rude" message is also on the flag list, so only "hello" and "mine"
 * appear, in that order, and tests pick cells by that position. Flag sheets are raised under a
 * shared parent object, where the newest is the last child.
 */
#include "tests/core/hub/HubFixture.h"

#include "src/core/navigation/NavigationController.h"
#include "src/social/SocialView.h"
#include "src/social/chat/ChatCellSizeController.h"
#include "src/social/chat/ChatController.h"
#include "src/social/chat/ChatModel.h"
#include "src/social/chat/Chathandler.h"
#include "src/social/chat/FlagSheets.h"
#include "src/social/chat/SocialChatSession.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace game::testing {
namespace {

// The configuration holds this address and the history address only up to the last slash. The
// channel name is appended for the request, so the scripted addresses have to end with it.
constexpr char FLAGGED_URL[] = "http://test/chat/flagged/zarvoTradeGroup";
constexpr char HISTORY_URL[] = "http://test/chat/public/zarvoTradeGroup";
constexpr char FLAG_URL[] = "http://test/chat/flag";

// Equal arguments give equal text. The flag list, the history and the expected request body all
// rely on this, because they have to hold the same string for the same message.
std::string ForumChatMessage(const std::string& text, const std::string& nick, const std::string& id) {
    ChatModel model(text, nick, "");
    model.otheruserId = id;
    return ToJsonText(model);
}

// The TRADE forum of user u1 ("Ace"), with its flag list and history on the fake server.
class ForumChatTest : public HubTest {
protected:
    ForumChatTest() {
        AppConfig config = HubConfig();
        config.GetFlaggedMessages = "http://test/chat/flagged/";
        config.GetChatHistoryPublic = "http://test/chat/public/";
        config.PostChatFlag = FLAG_URL;
        // The addresses have to be set before Initialize starts the hub.
        AppConfig::SetInstance(config);
        Initialize();
        // Stands in for the canvas that alerts and sheets are placed on, so that tests can find a
        // sheet among its children.
        popUps = &engine::GameObject::Create("PopUpParent");
        UIManager::Instance()->UINatigationController()->alertCanvasTrans = popUps;
        UserDetailsResponseModel user;
        // The ids in this fixture are digits because the flag request carries them as JSON
        // numbers, 11 and 22.
        user.user_id = "11";
        user.nick_name = "Ace";
        user.source = "Email";
        hub->Data()->userDataModel = user;
        social = &engine::GameObject::Create("Social").AddComponent<SocialView>();
        // Chosen before the first frame and before a forum opens, since it decides which channel
        // the screen belongs to.
        social->forumType = 1;  // Trade
        nlohmann::json flagged = nlohmann::json::array({{{"full_message", ForumChatMessage("rude", "Bo", "22")}}});
        Reply(engine::HttpMethod::Get, FLAGGED_URL, Envelope(flagged.dump()));
        // Each element is a string that itself holds JSON text, so a message is encoded twice in
        // the reply. The flag list differs: its elements are objects with the text under
        // full_message.
        nlohmann::json history = nlohmann::json::array(
            {ForumChatMessage("rude", "Bo", "22"), ForumChatMessage("hello", "Bo", "22"), ForumChatMessage("mine", "Ace", "11")});
        Reply(engine::HttpMethod::Get, HISTORY_URL,
              R"({"status":200,"message":"","timestamp":1700000000,"data":)" + history.dump() + "}");
        harness.StepFrames(3);
    }
    Chathandler& OpenForum() {
        auto* chat = engine::Resources::Instantiate(Chathandler::FORUM_TEMPLATE)->GetComponent<Chathandler>();
        harness.StepFrames(3);
        return *chat;
    }
    // Lists the visible texts from top to bottom. A cell whose button cannot be tapped gets "
    // (own)", since a user's own messages do not open a profile.
    std::vector<std::string> Shown(const Chathandler& chat) const {
        std::vector<std::string> texts;
        for (int i = 0; i < chat.ForumChatContent->childCount(); ++i) {
            auto& cell = chat.ForumChatContent->GetChild(i);
            if (!cell.activeSelf()) continue;
            auto* view = cell.GetComponent<ChatCellSizeController>();
            texts.push_back(view->descriptionText->text() + (view->tapButton->interactable() ? "" : " (own)"));
        }
        return texts;
    }

    engine::GameObject* popUps = nullptr;
    SocialView* social = nullptr;
};

TEST_F(ForumChatTest, TheStoredHistoryShowsWithoutFlaggedMessagesOnceAndLiveMessagesOfThisForumOnly) {
    Chathandler& chat = OpenForum();
    ChatController* controller = SocialChatSession::ControllerOf();
    ASSERT_TRUE(controller);
    controller->GetForumHistory("zarvoTradeGroup");
    harness.StepFrames(3);
    EXPECT_EQ(Shown(chat), (std::vector<std::string>{"hello", "mine (own)"}));

    controller->GetForumHistory("zarvoTradeGroup");  // a reconnection downloads it again
    harness.StepFrames(3);
    // The same download twice must not draw twice, so two cells are expected and not four.
    EXPECT_EQ(Shown(chat), (std::vector<std::string>{"hello", "mine (own)"}));

    // Calls the handler directly, as if the service had delivered messages. Senders and texts are
    // parallel lists, so both need the same length. The first call names another channel and must
    // draw nothing here.
    controller->OnGetMessages("zarvoGroup", {"33"}, {ForumChatMessage("elsewhere", "Cy", "33")});
    controller->OnGetMessages("zarvoTradeGroup", {"22"}, {ForumChatMessage("rude", "Bo", "22")});
    harness.StepFrames(2);
    EXPECT_EQ(Shown(chat), (std::vector<std::string>{"hello", "mine (own)", "rude"}))
        << "live messages are not compared with the flag list";
}

TEST_F(ForumChatTest, FlaggingAMessageSendsItsBodyAndRemovesItsCell) {
    Chathandler& chat = OpenForum();
    SocialChatSession::ControllerOf()->GetForumHistory("zarvoTradeGroup");
    harness.StepFrames(3);
    auto* cell = chat.ForumChatContent->GetChild(0).GetComponent<ChatCellSizeController>();
    ASSERT_TRUE(cell->flagObj && cell->flagObj->activeSelf());
    // A Ref turns false when its object is destroyed, whereas the plain pointer would dangle and
    // could not be tested after the cell has gone.
    const engine::Ref<ChatCellSizeController> flagged(cell);
    Reply(engine::HttpMethod::Post, FLAG_URL, Envelope("{}"));

    cell->FlagButtonAction();
    ASSERT_GT(popUps->childCount(), 0);
    auto* sheet = popUps->GetChild(popUps->childCount() - 1).GetComponent<FlagActionView>();
    ASSERT_TRUE(sheet);
    sheet->OkButtonAction();  // option 1 is preselected: a plain flag
    harness.StepFrames(4);

    const auto& requests = http->Requests();
    // The log also holds the requests made during setup, so the flag request is looked up by its
    // address.
    const auto sent = std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.url == FLAG_URL; });
    ASSERT_NE(sent, requests.end());
    const auto body = nlohmann::json::parse(std::string(sent->body->begin(), sent->body->end()));
    EXPECT_EQ(body["channel_name"], "zarvoTradeGroup");
    EXPECT_EQ(body["report_uid"], 22);
    EXPECT_EQ(body["reported_by_uid"], 11);
    EXPECT_EQ(body["reported_by_uname"], "Ace");
    EXPECT_EQ(body["message"], "hello");
    // The stored text goes back exactly as it was received, next to the plain "hello" in the
    // message field.
    EXPECT_EQ(body["full_message"], ForumChatMessage("hello", "Bo", "22"));
    EXPECT_EQ(body["report"], false);
    EXPECT_EQ(body["report_type"], "FLAG");
    EXPECT_EQ(body["comments"], "");
    EXPECT_FALSE(flagged) << "the flagged message leaves the screen";
}

TEST_F(ForumChatTest, AReportCarriesTheReasonAndTheComment) {
    Chathandler& chat = OpenForum();
    SocialChatSession::ControllerOf()->GetForumHistory("zarvoTradeGroup");
    harness.StepFrames(3);
    auto* cell = chat.ForumChatContent->GetChild(0).GetComponent<ChatCellSizeController>();
    // The server refuses this report, so the test covers both the content of the request and the
    // rule that a refusal keeps the cell.
    Reply(engine::HttpMethod::Post, FLAG_URL, R"({"status":400,"message":"already flagged","timestamp":"1"})");
    const engine::Ref<ChatCellSizeController> reported(cell);
    // Option 2 is chosen directly, without the first sheet, and raises the sheet that asks for a
    // reason.
    cell->OnFlagOption(2);
    auto* report = popUps->GetChild(popUps->childCount() - 1).GetComponent<ReportOptionView>();
    ASSERT_TRUE(report);
    // The choice made here is what ends up as "SPAMMING" in report_type. It has to be set, like
    // the comment, before OK sends the request.
    report->OptionSelection(2);
    report->comments->SetText("buy coins spam");
    report->OkButtonAction();
    harness.StepFrames(4);
    const auto& requests = http->Requests();
    const auto sent = std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.url == FLAG_URL; });
    ASSERT_NE(sent, requests.end());
    const auto body = nlohmann::json::parse(std::string(sent->body->begin(), sent->body->end()));
    EXPECT_EQ(body["report"], true);
    EXPECT_EQ(body["report_type"], "SPAMMING");
    EXPECT_EQ(body["comments"], "buy coins spam");
    EXPECT_TRUE(reported) << "a refused flag leaves the message";
}

TEST_F(ForumChatTest, ATapOpensTheSendersProfileOnceAndOwnOrBlockedSendersOpenNothing) {
    // Puts a bare panel in place of the profile view, so a tap opens something countable without
    // needing profile data. Templates are registered globally, so the test takes this one out
    // again at the end.
    engine::Resources::ReplaceTemplate(ChatCellSizeController::PROFILE_VIEW, [](engine::TemplateBuilder& b) -> engine::GameObject& {
        return b.Panel("FriendsProfileViewPanel", engine::Stretch());
    });
    Chathandler& chat = OpenForum();
    SocialChatSession::ControllerOf()->GetForumHistory("zarvoTradeGroup");
    harness.StepFrames(3);
    auto* other = chat.ForumChatContent->GetChild(0).GetComponent<ChatCellSizeController>();
    auto* own = chat.ForumChatContent->GetChild(1).GetComponent<ChatCellSizeController>();
    UIManager* ui = UIManager::Instance();
    // Taken before the taps, so the checks depend on the change and not on how many views the hub
    // already has open.
    const int before = ui->GetSubViewCount();
    own->TapAction();
    EXPECT_EQ(ui->GetSubViewCount(), before);
    other->TapAction();
    other->TapAction();  // within the tenth of a second: nothing more
    EXPECT_EQ(ui->GetSubViewCount(), before + 1);
    // Goes past the repeat-tap limit. Without the wait, the next tap would be ignored for coming
    // too soon, and the test would say nothing about the block.
    harness.StepSeconds(0.2);
    social->blockedUserIds.push_back("22");
    other->TapAction();
    EXPECT_EQ(ui->GetSubViewCount(), before + 1);
    engine::Resources::UnregisterTemplate(ChatCellSizeController::PROFILE_VIEW);
}

}  // namespace
}  // namespace game::testing
