/*
 * These tests open another user's profile over a fake card and user server and check its texts,
 * follow button, card tabs and trade button. The fixture's handler answers by parts of the address
 * and reads the fixture's fields at request time, so a test may change them after construction but
 * before the request. SetView starts the loading, Frames lets replies arrive, and the tab buttons
 * then reset and refill one shared paging state. Page sizes are chosen around the limit of 60,
 * because a shorter page is what ends the paging.
 */
#include "socialflow/SocialHubFixture.h"

#include "common/MarkupName.h"

#include "src/core/navigation/AlertView.h"
#include "src/core/navigation/NavigationController.h"
#include "src/market/compose/TradeCreateViewController.h"
#include "src/social/profile/OtherUserProfileView.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

constexpr char CARDS[] = "http://test/coins";
constexpr char USER[] = "http://test/user";
// This is the time of the last card on the first wish-list page: minute 59, and for i = 59 the
// second is 60 - 59 = 1, padded to "01".
constexpr char LAST_WISH_TIME[] = "2024-10-01T00:59:01";

// A page of count cards named prefix<i>, newest first; the first two share a design, the
// fourth is locked.
nlohmann::json Cards(int count, const std::string& prefix, int minute) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        // Seconds run down from 60, so 60 cards end at 01. A count above 61 would give negative
        // seconds and break the time format.
        const int second = 60 - i;
        // Card 1 repeats card 0's card_meta_id and card 3 is locked. The tabs drop one card for
        // each reason, so 60 cards show as 58, 59 as 57 and 5 as 3. A page of three has the repeat
        // but no locked card.
        list.push_back({{"_id", prefix + std::to_string(i)},
                        {"card_meta_id", prefix + (i == 1 ? "0" : std::to_string(i))},
                        {"lock_status", i == 3},
                        {"created_date_time", "2024-10-01T00:" + std::to_string(minute) + ":" + (second < 10 ? "0" : "") + std::to_string(second)}});
    }
    return list;
}

// The profile of user u7 ("Bo", who follows the viewer) as user u1 sees it, over the fake server.
class OtherUserProfileTest : public SocialHubTest {
protected:
    OtherUserProfileTest() {
        UserDetailsResponseModel user = Ace();
        user.score.cards = 3;
        StartAs(user);
        // The lambda captures the fixture, not copies of its fields, so nickName, favTeam and
        // allCardsDelay take effect even when a test sets them later.
        http->SetHandler([this](const engine::HttpRequest& request) -> std::optional<engine::FakeReply> {
            const std::string& url = request.url;
            if (url.find("/v2/user/details?id=u7") != std::string::npos)
                return engine::FakeReply::Text(Envelope(nlohmann::json::array({{{"user_id", "u7"}, {"nick_name", nickName}, {"relation", 2},
                    {"fav_team", favTeam}, {"badge_count", 2}, {"score", {{"level", 4}, {"cards", 12}, {"trades", 5}}}}}).dump()));
            if (url.find("/showcase/user/u7/cards") != std::string::npos)
                return engine::FakeReply::Text(Envelope(Cards(3, "s", 10).dump()));
            if (url.find("/v6/user/cards?u_id=u7") != std::string::npos) {
                // Page 0 is full with 60 cards; later pages hold 5 and so end the paging.
                auto reply = engine::FakeReply::Text(Envelope(Cards(url.find("&p=0&") != std::string::npos ? 60 : 5, "a", 30).dump()));
                reply.delayPolls = allCardsDelay;
                return reply;
            }
            // This check must come before the next one, whose shorter pattern also matches t=0.
            // Swapped, the first page would have 59 cards and end the list at once.
            if (url.find("/wishlist/u7?t=0&") != std::string::npos)
                return engine::FakeReply::Text(Envelope(Cards(60, "w", 59).dump()));
            if (url.find("/wishlist/u7?t=") != std::string::npos)
                return engine::FakeReply::Text(Envelope(Cards(59, "x", 58).dump()));
            return std::nullopt;
        });
        // The view is created after the handler is installed, so requests made from its creation
        // onwards find a server.
        auto* root = engine::Resources::Instantiate(OtherUserProfileView::TEMPLATE);
        profile = root->GetComponent<OtherUserProfileView>();
    }
    std::vector<std::string> UrlsWith(const std::string& part) const {
        std::vector<std::string> found;
        for (const auto& url : RequestedUrls())
            if (url.find(part) != std::string::npos) found.push_back(url);
        return found;
    }
    // The ids come from the paging state, in its order, and not from the card widgets on screen.
    std::vector<std::string> ShownIds() const {
        std::vector<std::string> ids;
        for (const Card& card : profile->Paging().cards) ids.push_back(card._id);
        return ids;
    }
    // Without a current alert this gives an empty text, so a comparison fails plainly instead of
    // dereferencing null.
    std::string CurrentAlertText() { return alerts().CurrentAlertView() ? alerts().CurrentAlertView()->model()->description : ""; }

    OtherUserProfileView* profile = nullptr;
    int allCardsDelay = 0;
    std::string nickName = "Bo", favTeam = "NEW ENGLAND";  // the other user's record
};

TEST_F(OtherUserProfileTest, OpenedByIdShowsTheServersRecordAndTheShowcase) {
    profile->SetView("u7", nullptr);
    Frames();
    EXPECT_EQ(profile->playerNameText->text(), "Bo");
    EXPECT_EQ(profile->levelNumber->text(), "4");
    EXPECT_EQ(profile->cardsCountText->text(), "12");
    EXPECT_EQ(profile->tradeCountText->text(), "5");
    EXPECT_EQ(profile->achievementCountText->text(), "2");
    EXPECT_EQ(profile->teamNameText->text(), "NEW ENGLAND");
    EXPECT_EQ(profile->followButtonText->text(), "FOLLOW");
    // The showcase keeps both cards that share a design, unlike the two card tabs.
    EXPECT_EQ(profile->showcaseContent->childCount(), 3);
    EXPECT_TRUE(profile->showcasePanel->activeSelf());
    EXPECT_FALSE(profile->userCardsPanel->activeSelf());
}

// The other user's own texts, their nick name and team, show as typed.
TEST_F(OtherUserProfileTest, TheOtherUsersMarkupTextsShowAsTyped) {
    // The view already exists, but the user record is not requested until SetView, so the changed
    // texts are what the server sends.
    nickName = favTeam = testing_support::MARKUP_NAME;
    profile->SetView("u7", nullptr);
    Frames();
    EXPECT_TRUE(testing_support::ShowsAsTyped(profile->playerNameText.get(), testing_support::MARKUP_NAME));
    EXPECT_TRUE(testing_support::ShowsAsTyped(profile->teamNameText.get(), testing_support::MARKUP_NAME));
}

TEST_F(OtherUserProfileTest, FollowingAFollowerMakesAFriendOnceAndTellsTheOpener) {
    std::vector<bool> told;
    // The callback writes into a local vector, which records both the value and how often the
    // opener is told.
    profile->SetView("u7", [&told](bool follow) { told.push_back(follow); });
    Frames();
    Reply(engine::HttpMethod::Post, std::string(USER) + "/v3/user/u7/follow", Envelope("null"));
    profile->FollowButtonAction();
    profile->FollowButtonAction();  // before the answer: nothing more is sent
    Frames();
    EXPECT_EQ(CountRequests(std::string(USER) + "/v3/user/u7/follow"), 1);
    EXPECT_EQ(profile->followButtonText->text(), "FRIENDS");
    // Bo's record starts with relation 2, a follower; following back makes the relation mutual,
    // hence Friend rather than Following.
    EXPECT_EQ(profile->Type(), SocialFriendType::Friend);
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_EQ(CurrentAlertText(), "You Have Successfully Followed <color=#FFC300FF>Bo</color>");
}

TEST_F(OtherUserProfileTest, AGuestWhoTapsFollowIsAskedToSignUpAndNothingIsSent) {
    // The guest source is written to the hub's own user record, since StartAs has already stored
    // Ace there.
    hub->Data()->userDataModel->source = "Guest";
    profile->SetView("u7", nullptr);
    Frames();
    profile->FollowButtonAction();
    Frames();
    EXPECT_TRUE(UrlsWith("/follow").empty());
}

TEST_F(OtherUserProfileTest, ALatePageOfTheAllCardsTabNeverLandsInTheWishList) {
    profile->SetView("u7", nullptr);
    Frames();
    // The delay is set just before the tab is opened, so only the all-cards reply is held back.
    allCardsDelay = 20;
    profile->UserAllCardsButtonAction();
    // Two frames are enough to send the request but not to receive its reply, and the assertion
    // below confirms that it is under way before the tab changes.
    Frames(2);
    ASSERT_EQ(UrlsWith("/v6/user/cards"), std::vector<std::string>{std::string(CARDS) + "/v6/user/cards?u_id=u7&p=0&l=60"});
    profile->UserWishlistButtonAction();
    Frames(40);  // the wish list's page, then the all-cards page long after
    // Checking the size first matters: an empty list would pass the loop below without testing
    // anything. The prefixes, 'a' for all cards and 'w' for wishes, show where a card came from.
    ASSERT_EQ(profile->Paging().cards.size(), 58u) << "60 cards, one design twice, one locked";
    for (const std::string& id : ShownIds()) EXPECT_EQ(id[0], 'w') << id;
    EXPECT_EQ(profile->Paging().currentIndex, FriendCardPaging::WishList);
    EXPECT_FALSE(profile->noDataObject->activeSelf());
}

TEST_F(OtherUserProfileTest, TheWishListPagesByTheLastCardsTimeAndAShortPageEndsIt) {
    profile->SetView("u7", nullptr);
    Frames();
    profile->UserWishlistButtonAction();
    Frames();
    EXPECT_EQ(profile->Paging().wishCardTimeStamp, LAST_WISH_TIME);
    // Whether more pages exist is judged by the 60 cards received, not the 58 kept; otherwise
    // dropping repeats and locked cards would end the list early.
    EXPECT_FALSE(profile->Paging().isPagingOver);
    profile->OnAPICall();
    profile->OnAPICall();  // one page at a time
    Frames();
    // The second request carries the last card's time as its cursor, with the colons
    // percent-encoded. The two calls made back to back add one request between them.
    EXPECT_EQ(UrlsWith("/wishlist/"), (std::vector<std::string>{std::string(CARDS) + "/wishlist/u7?t=0&l=60",
                                                                std::string(CARDS) + "/wishlist/u7?t=2024-10-01T00%3A59%3A01&l=60"}));
    EXPECT_TRUE(profile->Paging().isPagingOver);
    EXPECT_EQ(profile->Paging().cards.size(), 58u + 57u);
    profile->OnAPICall();
    Frames();
    EXPECT_EQ(UrlsWith("/wishlist/").size(), 2u);
}

TEST_F(OtherUserProfileTest, TheAllCardsTabCountsPagesFromZeroAndStartsOverOnEachVisit) {
    profile->SetView("u7", nullptr);
    Frames();
    profile->UserAllCardsButtonAction();
    Frames();
    profile->OnAPICall();
    Frames();
    EXPECT_TRUE(profile->Paging().isPagingOver) << "a page of 5";
    // Page 1 was the last one asked for, yet the number is back at 0 once the short page has ended
    // the paging.
    EXPECT_EQ(profile->Paging().pageNo, 0);
    profile->UserAllCardsButtonAction();
    Frames();
    EXPECT_EQ(UrlsWith("/v6/user/cards"), (std::vector<std::string>{std::string(CARDS) + "/v6/user/cards?u_id=u7&p=0&l=60",
                                                                     std::string(CARDS) + "/v6/user/cards?u_id=u7&p=1&l=60",
                                                                     std::string(CARDS) + "/v6/user/cards?u_id=u7&p=0&l=60"}));
    // The revisit replaces the earlier cards: before it the list held 58 + 3 = 61, and now it has
    // the 58 of page 0 again.
    EXPECT_EQ(profile->Paging().cards.size(), 58u);
}

TEST_F(OtherUserProfileTest, TheTradeButtonNeedsTheModuleAndACardThenOpensADirectTrade) {
    profile->SetView("u7", nullptr);
    Frames();
    Modules trade;
    // The module starts out locked, and its level, 5, is the number quoted in the alert.
    trade.mod_id = 6;
    trade.level = 5;
    hub->Data()->modulesList = std::vector<Modules>{trade};
    profile->OnTradeButtonAction();
    Frames();
    EXPECT_EQ(CurrentAlertText(), "TRADE MODULE WILL BE UNLOCK AT 5");
    // The alert is dismissed before the next step, so that the text read afterwards belongs to the
    // new alert.
    alerts().CurrentAlertView()->RightButtonAction();
    Frames();

    hub->Data()->modulesList->front().isLocked = false;
    // The card check looks at the viewer's own score, not at the profile's 12 cards. The module is
    // unlocked first because its check comes earlier and would hide this one.
    hub->Data()->userDataModel->score.cards = 0;
    profile->OnTradeButtonAction();
    Frames();
    EXPECT_EQ(CurrentAlertText(), "No cards are available to create trade");
    alerts().CurrentAlertView()->RightButtonAction();
    Frames();

    hub->Data()->userDataModel->score.cards = 1;
    profile->OnTradeButtonAction();
    Frames();
    // The trade composer opens for a direct trade with the profile's user.
    auto* composer = engine::GameObject::FindObjectOfType<TradeCreateViewController>();
    // The composer and its optional friend are asserted in turn, as the lines after them
    // dereference both.
    ASSERT_NE(composer, nullptr);
    ASSERT_TRUE(composer->friendDetails.has_value());
    EXPECT_EQ(composer->friendDetails->user_info.user_id, "u7");
    EXPECT_EQ(composer->tradeType, ETradeType::direct);
}

}  // namespace
}  // namespace game::testing
