#include "market/TradeChatFixture.h"

#include "src/market/MarketScreens.h"
#include "src/market/compose/TradeCreateViewController.h"
#include "src/market/create/CreateTradeTabView.h"
#include "src/market/create/FriendCell.h"
#include "src/market/create/FriendSelectionTableView.h"
#include "src/market/create/FriendSelectionViewContoller.h"
#include "src/market/create/TradematchHelpInfo.h"
#include "src/market/trade/TradeMatchView.h"
#include "src/market/trade/TradeViewController.h"
#include "src/ui/TableViewCell.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/services/EngagementService.h"
#include "engine/services/StandInEngagement.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// Friends by page: count friends in all, asked pages recorded.
struct FakeFriends : FriendList {
    // Answers inside the call, so a caller has its page as soon as the request returns. A page
    // that starts at or past count is empty but successful: with 100 friends and a limit of 100,
    // page 1 starts at index 100 and holds nobody. A failure is recorded in asked as well.
    void GetFriendsList(int pageNo, int limit, const std::string& searchKey, Page done) override {
        asked.push_back(std::to_string(pageNo) + "/" + std::to_string(limit) + "/" + searchKey);
        if (fail) return done(false, {}, searchKey);
        std::vector<UserDetailsResponseModel> page;
        for (int i = pageNo * limit; i < count && i < (pageNo + 1) * limit; ++i) {
            UserDetailsResponseModel user;
            user.user_id = "f" + std::to_string(i);
            user.nick_name = "friend" + std::to_string(i);
            // The two values sit on either side of the step to the short form: a million is shown
            // as "1 M", while 999999 is written out.
            user.score.cards = i == 0 ? 1'000'000 : 999'999;
            page.push_back(user);
        }
        done(true, page, searchKey);
    }
    int count = 0;
    bool fail = false;
    std::vector<std::string> asked;
};

// The trade scene's create tab for a registered user with cards.
struct CreateTradeTabTest : TradeChatTest {
    CreateTradeTabTest() {
        dataHandler.userDataModel->source = "Email";
        dataHandler.userDataModel->on_boarding_v2 = 1;
        dataHandler.userDataModel->score.cards = 5;
        RecordedTradeMatch::Register();
        FeatureRegistry::Current().Replace<FriendList>(friends, "test");
        auto recorder = std::make_unique<engine::StandInEngagement>();
        // The service takes ownership of the recorder, so this plain pointer is kept for reading
        // the calls and is valid until the destructor resets the service.
        engagement = recorder.get();
        engine::EngagementService::SetCurrent(std::move(recorder));
        scene = engine::Resources::Instantiate(TradeViewController::TEMPLATE_PATH);
        Frames();
        tab = scene->FindChild("Tabs/CreateTradeTab")->GetComponent<CreateTradeTabView>();
    }
    ~CreateTradeTabTest() override {
        // friends is a member and dies with this object, whereas the registry lives on, so the
        // entry must be withdrawn first.
        FeatureRegistry::Current().Withdraw<FriendList>(friends);
        engine::EngagementService::SetCurrent(nullptr);
    }
    // The names form a path below the tab, such as OpenTrade/CreateButton. The frames afterwards
    // let a screen or an alert come up.
    void Tap(const std::string& kind, const std::string& button = "CreateButton") {
        scene->FindChild("Tabs/CreateTradeTab/" + kind + "/" + button)->GetComponent<engine::Button>()->onClick.Raise();
        Frames();
    }
    // Gives null while no picker exists, so a test asserts on it before the first use or relies on
    // an earlier tap.
    FriendSelectionViewContoller* Picker() const {
        auto found = engine::GameObject::FindObjectsOfType<FriendSelectionViewContoller>(true);
        return found.empty() ? nullptr : found.back();
    }

    FakeFriends friends;
    engine::StandInEngagement* engagement = nullptr;
    engine::GameObject* scene = nullptr;
    CreateTradeTabView* tab = nullptr;
};

TEST_F(CreateTradeTabTest, EachButtonOpensItsKindOfTrade) {
    Tap("OpenTrade");
    ASSERT_EQ(SubScreens(), 1);
    EXPECT_TRUE(engine::GameObject::FindObjectOfType<TradeCreateViewController>());
    // The screen is closed before the next kind is tried, so that a lookup by type and the count
    // of screens concern the new one alone.
    market::DismissAllSubviews();
    Frames();

    Tap("TradeMatch");
    auto* match = engine::GameObject::FindObjectOfType<RecordedTradeMatch>();
    // Started from this tab, the match begins blank: the first screen, both card lists empty, no
    // existing trade and no friend.
    ASSERT_TRUE(match && match->screen);
    EXPECT_EQ(*match->screen, TradeMatchScreen::CardIWant);
    EXPECT_TRUE(match->detail && match->detail->cardsCreatorWant.empty() && match->detail->cardsCreatorGive.empty());
    EXPECT_FALSE(match->trade);
    EXPECT_EQ(match->friendId, "");
    market::DismissAllSubviews();
    Frames();

    friends.count = 3;
    Tap("DirectTrade");
    ASSERT_TRUE(Picker());
    Seconds(0.2f);
    // The entry reads page 0, limit 100 and an empty search key.
    EXPECT_EQ(friends.asked, std::vector<std::string>{"0/100/"});
}

// A guest, an auction hand-over and an empty collection open nothing.
TEST_F(CreateTradeTabTest, TheGuardsKeepEveryComposerClosed) {
    // A null alert means that the tap does nothing visible, as for the guest. A count of -1 is
    // handled like 0. The hand-over row has cards, so the empty collection cannot be what stops
    // it.
    const struct {
        const char* source;
        int cards;
        const char* subData;
        const char* alert;
    } cases[] = {
        {"Guest", 5, "", nullptr},
        {"Email", 5, "Auction", "YOU HAVE SELECTED AUCTION FROM CARD"},
        {"Email", 0, "", "NO CARDS ARE AVAILABLE TO CREATE TRADE"},
        {"Email", -1, "", "NO CARDS ARE AVAILABLE TO CREATE TRADE"},
    };
    for (const auto& c : cases) {
        dataHandler.userDataModel->source = c.source;
        dataHandler.userDataModel->score.cards = c.cards;
        scene->GetComponent<TradeViewController>()->subData = c.subData;
        for (const char* kind : {"OpenTrade", "DirectTrade", "TradeMatch"}) {
            Tap(kind);
            EXPECT_EQ(SubScreens(), 0) << c.source << " " << kind;
            AlertView* alert = Alert();
            EXPECT_EQ(alert != nullptr, c.alert != nullptr) << c.source << " " << kind;
            if (!alert || !c.alert) continue;
            EXPECT_EQ(alert->ShownTitle(), "INFORMATION");
            EXPECT_EQ(alert->ShownText(), c.alert);
            // Closes the alert before the next tap; a leftover one would be taken for the next
            // kind's answer.
            alert->LeftButtonAction();
            Frames();
        }
    }
    EXPECT_TRUE(http->Requests().empty());
}

TEST_F(CreateTradeTabTest, TheHelpButtonsExplainEachKindAndReportIt) {
    const struct {
        const char* kind;
        const char* title;
        const char* module;
    } cases[] = {
        {"DirectTrade", "TRADE WITH FRIENDS", "DirectTrade"},
        {"TradeMatch", "MATCH & TRADE", "TradeMatch"},
        {"OpenTrade", "TRADE WITHIN THE ZARVO COMMUNITY", "OpenTrade"},
    };
    // One help panel serves the three buttons, so its title has to change from case to case and it
    // is closed after each.
    TradematchHelpInfo& help = *tab->mTradematchHelpInfoInstance;
    for (const auto& c : cases) {
        Tap(c.kind, "InfoButton");
        EXPECT_TRUE(help.gameObject().activeSelf()) << c.kind;
        EXPECT_EQ(help.mTitle->text(), c.title);
        // Calling back() on an empty list is undefined, so the test stops here if no event was
        // reported.
        ASSERT_FALSE(analytics->Events().empty());
        EXPECT_EQ(analytics->Events().back().name, "ViewInfo");
        EXPECT_EQ(analytics->Events().back().parameters, (std::map<std::string, std::string>{{"Module", c.module}}));
        help.OnClickOk();
        EXPECT_FALSE(help.gameObject().activeSelf());
    }
    // 7 belongs to none of the kinds. The title left by the last row of the table stays, and the
    // event goes out without its Module parameter.
    tab->OnClickInfo(7);
    EXPECT_EQ(help.mTitle->text(), "TRADE WITHIN THE ZARVO COMMUNITY") << "an unknown id keeps the last texts";
    EXPECT_TRUE(analytics->Events().back().parameters.empty());
    EXPECT_EQ(SubScreens(), 0);
}

// Exactly 100 friends: page 1 is asked while scrolling to the end, arrives empty and ends paging.
TEST_F(CreateTradeTabTest, ThePartnerPickerPagesAHundredAtATime) {
    friends.count = 100;
    Tap("DirectTrade");
    Seconds(0.2f);
    FriendSelectionViewContoller& picker = *Picker();
    EXPECT_EQ(friends.asked, std::vector<std::string>{"0/100/"});
    ASSERT_EQ(engagement->CallsOf(engine::StandInEngagement::CallKind::Page).size(), 1u);
    EXPECT_EQ(engagement->CallsOf(engine::StandInEngagement::CallKind::Page)[0].name, "TRADE_DIRECT_FRND");
    // pageNo is the page to ask for next, so it is already 1 once page 0 has arrived.
    EXPECT_EQ(picker.paging.pageNo, 1);
    EXPECT_TRUE(picker.newTableView->gameObject().activeSelf());
    EXPECT_FALSE(picker.noFriends->activeSelf());

    FriendSelectionTableView& grid = *picker.newTableView;
    auto* cell = engine::GameObject::FindObjectOfType<FriendCell>();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->username->text(), "FRIEND0");
    EXPECT_EQ(cell->playerCards->text(), "1 M");
    TableViewCell& row = *cell->gameObject().GetComponent<TableViewCell>();
    grid._ScrollRect->SetVelocity({0, 5});
    // Binds the found row to index 94 by hand instead of scrolling there. The row is refilled even
    // though no page is requested, which the card count of friend 94 shows.
    grid.UpdateCellViewsHolder(row, 94);
    EXPECT_EQ(friends.asked.size(), 1u) << "a slow drag asks nothing";
    EXPECT_EQ(cell->playerCards->text(), "999999");
    // With the same row and a higher speed the request goes out, so the speed alone makes the
    // difference.
    grid._ScrollRect->SetVelocity({0, 40});
    grid.UpdateCellViewsHolder(row, 94);
    ASSERT_EQ(friends.asked.size(), 2u);
    EXPECT_EQ(friends.asked[1], "1/100/");
    // The empty page ends paging and adds nothing to the 100 friends already held.
    EXPECT_TRUE(picker.paging.isPagingOver);
    EXPECT_EQ(picker.paging.items.size(), 100u);
    grid.UpdateCellViewsHolder(row, 94);
    EXPECT_EQ(friends.asked.size(), 2u) << "paging is over";
}

TEST_F(CreateTradeTabTest, NoFriendsShowsItsNoteAndAChosenFriendOpensADirectTrade) {
    // A failed request ends in the same note as having no friends, and not in the note for a
    // search without matches.
    friends.fail = true;
    Tap("DirectTrade");
    Seconds(0.2f);
    EXPECT_TRUE(Picker()->noFriends->activeSelf());
    EXPECT_FALSE(Picker()->noMatchFound->activeSelf());
    market::DismissAllSubviews();
    Frames();

    friends.fail = false;
    friends.count = 2;
    // The first picker was dismissed, so this tap opens a new one that asks again and now gets two
    // friends.
    Tap("DirectTrade");
    Seconds(0.2f);
    FriendSelectionViewContoller& picker = *Picker();
    EXPECT_FALSE(picker.noFriends->activeSelf());
    auto* cell = engine::GameObject::FindObjectOfType<FriendCell>();
    ASSERT_TRUE(cell);
    cell->gameObject().FindChild("Views")->GetComponent<engine::Button>()->onClick.Raise();
    Frames();
    ASSERT_TRUE(picker.selectedFriend);
    // Compared with the tapped cell's own user instead of a fixed id, so it does not matter which
    // of the two cells the lookup returned.
    EXPECT_EQ(picker.selectedFriend->user_info.user_id, cell->BidUser().user_id);
    EXPECT_EQ(SubScreens(), 2) << "the composer opens over the picker";
    auto* composer = engine::GameObject::FindObjectOfType<TradeCreateViewController>();
    ASSERT_TRUE(composer);
    EXPECT_EQ(composer->tradeType, ETradeType::direct);
    ASSERT_TRUE(composer->friendDetails);
    EXPECT_EQ(composer->friendDetails->user_info.user_id, cell->BidUser().user_id);
}

}  // namespace
}  // namespace game::testing
