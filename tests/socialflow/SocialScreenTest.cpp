/*
 * The social screen is tested here as a whole: its tabs, user lists, search, row actions and chat
 * locking, over a fake server. The constructor signs in, installs the handler, creates the screen
 * and steps 0.3 seconds, so test bodies start with the first users page and the blocked list
 * loaded. Tests then act through the tabs, a list's search field or a row, and check the requests
 * sent as well as the state left in the screen and the list's paging. Follow and block need a
 * reply of their own, set before the action.
 */
#include "socialflow/SocialHubFixture.h"

#include "src/social/SocialView.h"
#include "src/core/navigation/AlertView.h"
#include "src/core/navigation/NavigationController.h"
#include "src/social/chat/ChatController.h"
#include "src/social/chat/SocialChatSession.h"
#include "src/social/users/SocialFriendItem.h"
#include "src/social/users/SocialUserTableView.h"
#include "src/social/profile/OtherUserProfileView.h"

#include "engine/ui/PointerEventData.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace game::testing {
namespace {

constexpr char SOCIAL_SCREEN_USER[] = "http://test/user";

nlohmann::json Users(int count, const std::string& prefix) {
    nlohmann::json list = nlohmann::json::array();
    // The index is written into the time unpadded, so user 299 gets "00:00:299". It is no real
    // clock time, but it is a unique cursor that can be recognised in the next request.
    for (int i = 0; i < count; ++i)
        list.push_back({{"user_id", prefix + std::to_string(i)}, {"nick_name", "N" + std::to_string(i)},
                        {"created_date_time", "2024-05-01T00:00:" + std::to_string(i)}});
    return list;
}

// The social screen of user u1 over the fake server: 300 users a page, 101 blocked users.
class SocialScreenTest : public SocialHubTest {
protected:
    SocialScreenTest() {
        StartAs(Ace());
        http->SetHandler([this](const engine::HttpRequest& request) -> std::optional<engine::FakeReply> {
            const std::string& url = request.url;
            if (url.find("/v2/user/blocked-list") != std::string::npos) {
                const bool first = url.find("&p=0") != std::string::npos;
                const bool second = url.find("&p=1") != std::string::npos;
                // Page 0 gives b0 to b99 and page 1 gives just c0, which together make the
                // announced 101; a further page would be empty.
                const int count = first ? 100 : second ? 1 : 0;
                return engine::FakeReply::Text(Envelope(nlohmann::json{{"count", 101}, {"list", Users(count, second ? "c" : "b")}}.dump()));
            }
            // The keyword is not looked at, so a search gets the same users as the plain list.
            // usersPage is read at request time and can be changed between pages.
            if (url.find("/v2/users?") != std::string::npos)
                return engine::FakeReply::Text(Envelope(nlohmann::json{{"count", 900}, {"list", Users(usersPage, "u")}}.dump()));
            // 299 is one below the page limit of 300, which makes this a short page.
            if (url.find("/v2/user/friends?") != std::string::npos)
                return engine::FakeReply::Text(Envelope(nlohmann::json{{"count", 299}, {"list", Users(299, "f")}}.dump()));
            return std::nullopt;
        });
        auto* root = engine::Resources::Instantiate(SocialView::TEMPLATE);
        social = root->GetComponent<SocialView>();
        harness.StepSeconds(0.3);
    }
    // Lists are found by object name under the screen's content. The name must exist with a table
    // on it, because the result is dereferenced directly.
    SocialUserTableView& List(const char* name) {
        return *social->gameObject().FindChild(std::string("BasePanel/Content/") + name)->GetComponent<SocialUserTableView>();
    }
    std::vector<std::string> UrlsWith(const std::string& part) const {
        std::vector<std::string> found;
        for (const auto& url : RequestedUrls())
            if (url.find(part) != std::string::npos) found.push_back(url);
        return found;
    }
    // The text replaces what the field held, so typing "ab" after "a" is passed as the whole "ab".
    void Type(SocialUserTableView& list, const std::string& text) {
        list.searchField->SetText(text);
        Frames(2);
    }

    SocialFriendItem* Row(const std::string& id) {
        // Inactive rows are skipped, so a row on a hidden tab is not returned for the same id; a
        // user without a visible row gives null.
        for (auto* row : social->gameObject().GetComponentsInChildren<SocialFriendItem>())
            if (row->UserId() == id && row->gameObject().activeInHierarchy()) return row;
        return nullptr;
    }

    SocialView* social = nullptr;
    int usersPage = 300;
};

TEST_F(SocialScreenTest, OpensOnUsersWithTheFirstPageAndEveryBlockedUser) {
    EXPECT_EQ(social->currentTab, SocialTab::AllUsers);
    EXPECT_EQ(UrlsWith("/v2/users?"), std::vector<std::string>{std::string(SOCIAL_SCREEN_USER) + "/v2/users?t=0&l=300"});
    // The blocked list is read to its end on opening, without scrolling: 101 users at 100 a page
    // take two requests.
    EXPECT_EQ(UrlsWith("/blocked-list"),
              (std::vector<std::string>{std::string(SOCIAL_SCREEN_USER) + "/v2/user/blocked-list?t=&l=100&p=0",
                                        std::string(SOCIAL_SCREEN_USER) + "/v2/user/blocked-list?t=&l=100&p=1"}));
    EXPECT_EQ(social->blockedUserIds.size(), 101u);
    // c0 comes from the second page, so finding it shows that both pages were merged.
    EXPECT_TRUE(social->IsBlockedUser("c0")) << "the 101st blocked user";
    EXPECT_EQ(List("UsersList").Paging().items.size(), 300u);
}

TEST_F(SocialScreenTest, TheNextUsersPageCarriesTheLastUsersTimeAndAnEmptyPageEndsIt) {
    auto& users = List("UsersList");
    // The first page has already arrived with 300 users, so this affects just the pages asked for
    // from here on.
    usersPage = 0;
    users.OnAPICall();
    users.OnAPICall();  // one page at a time
    Frames();
    // The cursor is the time of u299, the last user loaded, with its colons percent-encoded.
    EXPECT_EQ(UrlsWith("/v2/users?").back(), std::string(SOCIAL_SCREEN_USER) + "/v2/users?t=2024-05-01T00%3A00%3A299&l=300");
    EXPECT_EQ(UrlsWith("/v2/users?").size(), 2u);
    EXPECT_TRUE(users.Paging().isPagingOver);
    users.OnAPICall();
    Frames();
    EXPECT_EQ(UrlsWith("/v2/users?").size(), 2u);
}

TEST_F(SocialScreenTest, SearchWaitsForThreeLettersAndLongerTextsForAPause) {
    auto& users = List("UsersList");
    // The requests are filtered again on each call, so the result reflects the moment of the
    // check.
    const auto searches = [&] { return UrlsWith("keyword="); };
    Type(users, "a");
    Type(users, "ab");
    EXPECT_TRUE(searches().empty());
    Type(users, "abc");
    // Exactly three letters search without a pause: the two frames inside Type are enough.
    EXPECT_EQ(searches(), std::vector<std::string>{std::string(SOCIAL_SCREEN_USER) + "/v2/users?t=0&l=300&keyword=abc"});
    Type(users, "abcd");
    harness.StepSeconds(0.5);
    Type(users, "abcde");
    // By now about 1.1 seconds have passed since "abcd" but 0.6 since "abcde". A wait that was not
    // restarted would have fired; the 0.3 seconds that follow bring it to about 0.9, and one
    // search goes out for the final text.
    harness.StepSeconds(0.6);
    EXPECT_EQ(searches().size(), 1u) << "each key restarts the wait";
    harness.StepSeconds(0.3);
    ASSERT_EQ(searches().size(), 2u);
    EXPECT_EQ(searches().back(), std::string(SOCIAL_SCREEN_USER) + "/v2/users?t=0&l=300&keyword=abcde");
}

TEST_F(SocialScreenTest, AShortFriendsPageEndsThePagingAndShowsTheCount) {
    // Switching the toggle is what changes the tab, just as a tap would, and the friends list is
    // first requested then.
    social->allTabs[1]->SetIsOn(true);
    harness.StepSeconds(0.3);
    EXPECT_EQ(social->currentTab, SocialTab::Friends);
    auto& friends = List("FriendsList");
    EXPECT_EQ(UrlsWith("/friends?"), std::vector<std::string>{std::string(SOCIAL_SCREEN_USER) + "/v2/user/friends?p=0&l=300"});
    EXPECT_TRUE(friends.Paging().isPagingOver);
    EXPECT_EQ(social->totalFriendsCount->text(), "299");
    friends.OnAPICall();
    Frames();
    EXPECT_EQ(UrlsWith("/friends?").size(), 1u);
}

TEST_F(SocialScreenTest, AChatBlockedUserStaysOnTheCurrentTab) {
    hub->Data()->userDataModel->is_chat_blocked = 1;
    social->allTabs[5]->SetIsOn(true);
    Frames();
    EXPECT_EQ(social->currentTab, SocialTab::AllUsers);
    // The refused tab must also give the selection back, or the highlighted toggle and currentTab
    // would disagree.
    EXPECT_TRUE(social->allTabs[0]->isOn());
    EXPECT_EQ(alerts().GetAlertQueueCount(), 1);
}

TEST_F(SocialScreenTest, FollowingFromARowSaysSoAndTurnsItToFollowing) {
    SocialFriendItem* row = Row("u0");
    ASSERT_NE(row, nullptr);
    Reply(engine::HttpMethod::Post, std::string(SOCIAL_SCREEN_USER) + "/v3/user/u0/follow", Envelope("null"));
    row->FollowButtonAction();
    Frames();
    ASSERT_NE(alerts().CurrentAlertView(), nullptr);
    EXPECT_EQ(alerts().CurrentAlertView()->model()->description, "YOU ARE NOW FOLLOWING <color=#FFC300FF>N0</color>");
    EXPECT_EQ(row->Type(), SocialFriendType::Following);
    EXPECT_TRUE(row->followingBadge->activeSelf());
    EXPECT_FALSE(row->followButton->gameObject().activeSelf());
    // The new relation is stored in the list's data as well as in the row, so a row filled again
    // from that data still shows the user as followed.
    EXPECT_EQ(List("UsersList").Paging().items[0].relation, 3);
}

TEST_F(SocialScreenTest, ASwipeLeftOpensTheRowOnItsBlockButtonAndBlockingRemovesTheUser) {
    SocialFriendItem* row = Row("u1");
    ASSERT_NE(row, nullptr);
    engine::PointerEventData drag;
    // The drag goes from x 600 to 300 with 10 units of vertical drift, clearly a sideways swipe to
    // the left and not a scroll.
    drag.position = {600, 500};
    row->OnBeginDrag(drag);
    drag.position = {300, 510};
    row->OnDrag(drag);
    row->OnEndDrag(drag);
    // The row slides to its resting place after the finger lifts; it is measured once that has had
    // time to finish and must stand exactly at dragLimit.
    harness.StepSeconds(0.3);
    EXPECT_TRUE(row->blockButton->activeSelf());
    EXPECT_FLOAT_EQ(row->slidingPart->transform().anchoredPosition().x, SocialFriendItem::dragLimit);
    // The screen keeps hold of the row that is swiped open.
    EXPECT_EQ(social->swipedObject.get(), &row->gameObject());

    Reply(engine::HttpMethod::Post, std::string(SOCIAL_SCREEN_USER) + "/v2/user/u1/block", Envelope("null"));
    row->BlockButtonAction();
    Frames();
    ASSERT_NE(alerts().CurrentAlertView(), nullptr);
    EXPECT_EQ(alerts().CurrentAlertView()->model()->description, "Would you like to Block <color=#FFC300FF>N1</color>?");
    // The confirmation is answered through the alert's callback, with true standing for OK. The
    // reply to the block request was registered earlier, so it is ready when the request goes out.
    alerts().CurrentAlertView()->model()->buttonTapped(true);  // OK
    Frames();
    EXPECT_EQ(CountRequests(std::string(SOCIAL_SCREEN_USER) + "/v2/user/u1/block"), 1);
    // The blocked user leaves the loaded list directly, 300 - 1 = 299.
    EXPECT_EQ(List("UsersList").Paging().items.size(), 299u);
}

TEST_F(SocialScreenTest, TappingARowOpensThatUsersProfileWithTheRowsRecord) {
    SocialFriendItem* row = Row("u0");
    ASSERT_NE(row, nullptr);
    row->TapAction();
    Frames();
    auto* profile = engine::GameObject::FindObjectOfType<OtherUserProfileView>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->user_id, "u0");
    // The fake server has no answer for u0's details, so the name N0 can come only from the record
    // that the row handed over.
    EXPECT_EQ(profile->playerNameText->text(), "N0");
}

TEST_F(SocialScreenTest, AFailedForumDownloadLeavesTheChatTabsUsableAndOffersARetry) {
    ChatController* chat = SocialChatSession::ControllerOf();
    ASSERT_NE(chat, nullptr);
    EXPECT_FALSE(social->allTabs[5]->interactable()) << "locked until the forums arrive";
    EXPECT_FALSE(social->retryPanel->activeSelf());
    // The events are raised by hand, so both outcomes of the download can be played without a chat
    // server.
    chat->dataChatDownloadFailed.Raise();
    EXPECT_TRUE(social->allTabs[4]->interactable());
    EXPECT_TRUE(social->allTabs[5]->interactable());
    EXPECT_TRUE(social->retryPanel->activeSelf());
    social->RetryForumDownload();
    // Asking for a retry hides the panel at once, before any result is known.
    EXPECT_FALSE(social->retryPanel->activeSelf());
    chat->dataChatDownloaded.Raise();
    chat->dataChatDownloadFailed.Raise();
    EXPECT_FALSE(social->retryPanel->activeSelf()) << "once the forums came, a later failure asks nothing";
}

}  // namespace
}  // namespace game::testing
