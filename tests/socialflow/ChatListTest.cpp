/*
 * Drives the private chat list of one user through the real social screen, with conversations
 * written straight into the chat client and deletes answered by a fake server. The fixture fills
 * the client's data before it turns the tab on, since the rows are built from that data. Tests
 * then act on rows or on the search field, let frames run, and compare the visible names. A delete
 * has to pass through a confirmation alert, and it must leave both the screen and the client's
 * data to count as done.
 */
#include "socialflow/SocialHubFixture.h"

#include "src/base/JsonRecord.h"
#include "src/core/navigation/AlertView.h"
#include "src/core/navigation/NavigationController.h"
#include "src/social/SocialView.h"
#include "src/social/chat/ChatController.h"
#include "src/social/chat/ChatListCell.h"
#include "src/social/chat/ChatListViewController.h"
#include "src/social/chat/SocialChatSession.h"

#include "engine/resources/Resources.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

constexpr char DELETE_P1[] = "http://test/chat/u1/p1";

// Builds the stored text of one message. The writer goes into otheruserId and the recipient into
// userid, so for a message Ace sent, the partner is found in userid.
std::string Message(const std::string& from, const std::string& fromNick, const std::string& to, const std::string& toNick,
                    std::int32_t time) {
    ChatModel model("HELLO", fromNick, "");
    model.otheruserId = from;
    model.userid = to;
    model.userNickName = toNick;
    model.Time = time;
    return ToJsonText(model);
}

// User u1 ("Ace") on the private chat tab with three partners: JOHN wrote last, Ace wrote
// last to Major Jo, and p3's last message cannot be read.
class ChatListTest : public SocialHubTest {
protected:
    ChatListTest() {
        StartAs(Ace());
        auto* root = engine::Resources::Instantiate(SocialView::TEMPLATE);
        social = root->GetComponent<SocialView>();
        harness.StepSeconds(0.3);
        chat = SocialChatSession::ControllerOf();
        chat->recentchat.emplace();
        // The entry of p3 is not valid JSON. It gets no visible row, yet it still counts in
        // content, which is why a later test expects three entries there.
        chat->recentchat->data.content = {{"p1", Message("p1", "JOHN", "u1", "Ace", 100)},
                                          {"p2", Message("u1", "Ace", "p2", "Major Jo", 200)},
                                          {"p3", "{not a message"}};
        // Two messages stored for p1 give its row the unread count "2". Nothing is stored for p2,
        // so its badge stays hidden.
        chat->privateChatHistory["p1"] = {Message("p1", "JOHN", "u1", "Ace", 90), Message("p1", "JOHN", "u1", "Ace", 100)};
        social->allTabs[4]->SetIsOn(true);
        Frames();
        list = social->chatviewcontroller.get();
    }
    // Finds a row whether it is shown or hidden, and skips empty slots. The pointer must be
    // fetched again after a delete, because the row may be gone.
    ChatListCell* Row(const std::string& partner) const {
        for (const auto& row : list->items)
            if (row && row->userId == partner) return row.get();
        return nullptr;
    }
    // Keeps the order of the list and leaves out inactive rows, so a name missing here may still
    // have its row in items.
    std::vector<std::string> VisibleNames() const {
        std::vector<std::string> names;
        for (const auto& row : list->items)
            if (row && row->gameObject().activeSelf()) names.push_back(row->userName->text());
        return names;
    }
    // The alert shows up only after frames have run. A failed ASSERT leaves just this helper and
    // not the calling test, which goes on to its own checks.
    void ConfirmDelete(ChatListCell& row) {
        row.DeleteButtonAction();
        Frames();
        ASSERT_NE(alerts().CurrentAlertView(), nullptr);
        EXPECT_EQ(alerts().CurrentAlertView()->model()->description, "Would you like to delete <color=#FFC300FF>the chat</color>?");
        alerts().CurrentAlertView()->RightButtonAction();  // OK
        Frames();
    }

    SocialView* social = nullptr;
    ChatController* chat = nullptr;
    ChatListViewController* list = nullptr;
};

TEST_F(ChatListTest, ARowForEachReadablePartnerNamedForTheOtherSideWithTheirUnreadCount) {
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"JOHN", "Major Jo"}));
    ASSERT_NE(Row("p1"), nullptr);
    ASSERT_NE(Row("p2"), nullptr) << "Ace wrote last: the partner is the recipient";
    EXPECT_EQ(Row("p1")->unreadMsgCount->text(), "2");
    EXPECT_TRUE(Row("p1")->unreadMsgCount->gameObject().parent()->activeSelf());
    EXPECT_FALSE(Row("p2")->unreadMsgCount->gameObject().parent()->activeSelf());
    EXPECT_FALSE(list->noDataObject->activeSelf());
}

TEST_F(ChatListTest, WithoutPartnersOnlyThePlaceholderShows) {
    chat->recentchat->data.content.clear();
    // Clearing the data does not rebuild the rows by itself in this test, so the list is asked to
    // load again.
    list->LoadRecentChat();
    Frames();
    EXPECT_TRUE(list->items.empty());
    EXPECT_TRUE(list->noDataObject->activeSelf());
}

TEST_F(ChatListTest, SearchFiltersByNameAtTheNextFrameWithoutWaiting) {
    // The match ignores case and may lie anywhere in the name, so "jo" finds both JOHN and Major
    // Jo. Leading spaces are ignored. The cases share one list, so the last one also shows that
    // the rows hidden by "zed" come back.
    const struct {
        const char* typed;
        std::vector<std::string> shown;
    } cases[] = {
        {"jo", {"JOHN", "Major Jo"}},
        {"  JOHN", {"JOHN"}},
        {"zed", {}},
        {"   ", {"JOHN", "Major Jo"}},
    };
    for (const auto& c : cases) {
        list->searchInputField->SetText(c.typed);
        Frames(2);  // the field reports a change once a frame
        EXPECT_EQ(VisibleNames(), c.shown) << '"' << c.typed << '"';
    }
}

TEST_F(ChatListTest, ASwipeLeftOnOneRowClosesTheOpenOne) {
    ChatListCell* first = Row("p1");
    ChatListCell* second = Row("p2");
    // A drag of 300 to the left with only 5 of vertical drift, which reads as a horizontal swipe.
    // The start position has to be given first, because the distance is measured from it.
    const auto swipeLeft = [](ChatListCell& row) {
        engine::PointerEventData drag;
        drag.position = {600, 500};
        row.OnBeginDrag(drag);
        drag.position = {300, 505};
        row.OnDrag(drag);
        row.OnEndDrag(drag);
    };
    swipeLeft(*first);
    harness.StepSeconds(0.3);
    EXPECT_EQ(list->swipedObject.get(), first);
    swipeLeft(*second);
    // Gives both rows time to come to rest, the first back at 0 and the second open at -480.
    harness.StepSeconds(0.3);
    EXPECT_EQ(list->swipedObject.get(), second);
    EXPECT_FALSE(first->blockObject->activeSelf());
    EXPECT_FLOAT_EQ(first->movable->transform().anchoredPosition().x, 0);
    EXPECT_TRUE(second->blockObject->activeSelf());
    EXPECT_FLOAT_EQ(second->movable->transform().anchoredPosition().x, -480);
}

TEST_F(ChatListTest, ARefusedDeleteKeepsTheRowAndAnAgreedOneRemovesIt) {
    Reply(engine::HttpMethod::Delete, DELETE_P1, Envelope("null", 403));
    ConfirmDelete(*Row("p1"));
    EXPECT_EQ(CountRequests(DELETE_P1), 1);
    EXPECT_NE(Row("p1"), nullptr);
    EXPECT_EQ(chat->recentchat->data.content.size(), 3u);
    ASSERT_NE(alerts().CurrentAlertView(), nullptr) << "the server's refusal is shown";
    // The refusal has to be dismissed first, since ConfirmDelete expects the delete question to be
    // the current alert.
    alerts().CurrentAlertView()->RightButtonAction();
    Frames();

    Reply(engine::HttpMethod::Delete, DELETE_P1, Envelope("null"));
    ConfirmDelete(*Row("p1"));
    EXPECT_EQ(CountRequests(DELETE_P1), 2);
    EXPECT_EQ(Row("p1"), nullptr);
    EXPECT_EQ(VisibleNames(), std::vector<std::string>{"Major Jo"});
    // Rebuilding from the client's data would bring JOHN back if only his row had been removed.
    list->LoadRecentChat();
    Frames();
    EXPECT_EQ(VisibleNames(), std::vector<std::string>{"Major Jo"}) << "the partner left the chat client's list";
}

TEST_F(ChatListTest, ASecondOkWhileTheDeleteIsOutSendsNothing) {
    ChatListCell& row = *Row("p1");
    auto reply = engine::FakeReply::Text(Envelope("null"));
    // Holds the reply back for 30 polls, so the request is still open when the second OK arrives.
    // The 40 frames at the end outlast that delay.
    reply.delayPolls = 30;
    http->Script(engine::HttpMethod::Delete, DELETE_P1, reply);
    // Both taps come before a frame, so two questions are raised and the loop below answers them
    // one after the other.
    row.DeleteButtonAction();
    row.DeleteButtonAction();
    for (int i = 0; i < 2; ++i) {
        Frames(2);
        ASSERT_NE(alerts().CurrentAlertView(), nullptr) << i;
        alerts().CurrentAlertView()->RightButtonAction();
    }
    Frames(40);
    EXPECT_EQ(CountRequests(DELETE_P1), 1);
    EXPECT_EQ(Row("p1"), nullptr);
}

}  // namespace
}  // namespace game::testing
