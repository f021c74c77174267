/*
 * Drives the collection's card panel through its tabs, paging, searches and hub events, with
 * routed replies in place of a server. A test sets its routes, opens the panel with
 * OpenPanel(need, have), then acts on a tab, a grid or a search field and steps frames so that
 * replies land. It checks the panel's NEED, HAVE and ALL lists and paging state against the log of
 * sent requests. Routes that a test counts or varies must be in place before the action that sends
 * the request.
 */
#include "collection/CardListFixture.h"
#include "src/core/seams/CardViews.h"
#include "src/base/FeatureRegistry.h"

#include "src/collection/album/AlbumView.h"
#include "src/collection/lists/SmallCardView.h"
#include "src/collection/lists/SmallHaveCardView.h"
#include "src/HubWiring.h"
#include "src/core/services/CardMarkEvents.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

#include <gmock/gmock.h>

namespace game::testing {
namespace {

using ::testing::ElementsAre;

class CardViewPanelTest : public CardListTest {
protected:
    // Set in the constructor so the wish list is ready before a test body opens the panel. It
    // holds only n1, the card named NEED 1.
    CardViewPanelTest() { Route("/user/wishlist", R"([{"card_meta_id":"n1"}])"); }

    // Stops at the shorter of count and the list, so a short list gives fewer names instead of
    // reading past its end.
    static std::vector<std::string> Head(const std::vector<Card>& rows, std::size_t count) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < rows.size() && i < count; ++i) names.push_back(rows[i].card_name);
        return names;
    }
    // The tab number indexes allTabs unchecked, so pass one of the CardPanelPaging constants. The
    // tests step frames afterwards, before they use the tab's grid.
    static void ShowTab(CardViewPanel& panel, int tab) { panel.allTabs[static_cast<std::size_t>(tab)]->SetIsOn(true); }
};

TEST_F(CardViewPanelTest, OpensOnTheHaveTabWithTheBuyPackTileFirstAndMarksTheWishList) {
    CardViewPanel& panel = OpenPanel(2, 3);
    EXPECT_EQ(SentTo("/user/wishlist?t=&l=60&p=1"), 1);
    EXPECT_THAT(Names(panel.needCardsListNew), ElementsAre("BUY PACK", "NEED 0", "NEED 1"));
    EXPECT_THAT(Names(panel.allCardsListNew), ElementsAre("BUY PACK", "HAVE 0", "HAVE 1", "HAVE 2", "NEED 0", "NEED 1"));
    // The tile takes index 0, so NEED 0 is at 1 and NEED 1, the wished n1, is at 2.
    EXPECT_FALSE(panel.needCardsListNew[1].wishIt);
    EXPECT_TRUE(panel.needCardsListNew[2].wishIt);
    // The HAVE list has no tile: index 0 is already a card, and the grid counts 3 items for 3
    // cards.
    EXPECT_TRUE(panel.haveCardsListNew[0].haveIt);
    EXPECT_TRUE(panel.haveCardsTableViewPanel->gameObject().activeSelf());
    EXPECT_FALSE(panel.needCardTableViewPanel->gameObject().activeSelf());
    EXPECT_EQ(panel.haveCardsTableViewPanel->tableView->GetItemsCount(), 3);
}

TEST_F(CardViewPanelTest, BuyPackTileAndPercentByOnboardingAndMissingCards) {
    struct Case {
        int onboarding, need, have;
        bool tile;
        int percent;
    };
    // The tile shows when cards are missing or onboarding is 0. The percent is owned out of all: 1
    // of 1 + 3 gives 25, and an album with no cards gives 0 rather than dividing by zero.
    const Case cases[] = {{1, 0, 4, false, 100}, {0, 0, 4, true, 100}, {1, 3, 1, true, 25}, {1, 0, 0, false, 0}};
    for (const Case& c : cases) {
        hub->Data()->userDataModel->on_boarding_v2 = c.onboarding;
        // The album is made before the panel opens, because the panel's opening is what fills in
        // the percent and group id checked below.
        engine::GameObject& host = engine::GameObject::Create("Album", CardPanels::TopCanvas());
        AlbumView& album = host.AddComponent<AlbumView>();
        CardViewPanel& panel = OpenPanel(c.need, c.have);
        EXPECT_EQ(CardListRules::StartsWithBuyPack(panel.needCardsListNew), c.tile) << c.need << " " << c.onboarding;
        EXPECT_EQ(CardListRules::StartsWithBuyPack(panel.allCardsListNew), c.tile);
        EXPECT_EQ(album.percent, c.percent);
        EXPECT_EQ(album.groupId, "g1");
        // Both objects go, and a frame passes, before the next case builds its own album and
        // panel.
        engine::Destroy(panel.gameObject());
        engine::Destroy(host);
        Frames(1);
    }
}

TEST_F(CardViewPanelTest, NeedTabAsksTheNextPageWithTheCursorOnceRowNineteenShows) {
    int needPages = 0;
    Route("fetchCardMetas", [&](const engine::HttpRequest&) {
        ++needPages;
        // needPages is raised first, so the first request gets 60 cards numbered from 59 and later
        // ones get an empty list.
        return Envelope(R"({"userNeedCards":)" + (needPages == 1 ? Metas(59, 60) : std::string("[]")) + "}");
    });
    CardViewPanel& panel = OpenPanel(59, 1);  // 60 NEED rows with the tile
    ShowTab(panel, CardPanelPaging::NEED);
    Frames(2);
    GridExample& grid = *panel.needCardTableViewPanel->tableView;
    // The cursor is the time of the last card held. The sample cards are a second apart, so card
    // 58, the last of 59, gives 12:00:58.
    EXPECT_EQ(panel.paging.timestampForNeedCards, "2024-09-10T12:00:58Z");
    EXPECT_FALSE(panel.paging.isNeedPageOver);
    // A position in the request log; RequestsSince counts only what was sent after it, leaving out
    // the requests of the opening.
    const std::size_t before = sent.size();
    ScrollToRow(grid, 17);
    Frames(2);
    EXPECT_EQ(RequestsSince(before, "fetchCardMetas"), 0);
    ScrollToRow(grid, 19);
    Frames(3);
    ASSERT_EQ(RequestsSince(before, "fetchCardMetas?t=2024-09-10T12%3A00%3A58Z&l=60&p=0"), 1);
    // 60 rows and 60 new cards make 120. The last new card is number 118, and 118 seconds is
    // 12:01:58, the next cursor.
    EXPECT_EQ(panel.needCardsListNew.size(), 120u);
    EXPECT_EQ(panel.paging.timestampForNeedCards, "2024-09-10T12:01:58Z");
    EXPECT_FALSE(panel.paging.isNeedPageOver);  // a page of exactly 60 keeps paging open

    // The next page is empty: paging closes and the cursor goes back to "0".
    ScrollToRow(grid, 39);
    Frames(3);
    EXPECT_EQ(RequestsSince(before, "fetchCardMetas?t=2024-09-10T12%3A01%3A58Z"), 1);
    EXPECT_TRUE(panel.paging.isNeedPageOver);
    EXPECT_EQ(panel.paging.timestampForNeedCards, "0");
    // The same scroll again sends nothing once paging is closed, so the total stays at 2.
    ScrollToRow(grid, 39);
    Frames(3);
    EXPECT_EQ(RequestsSince(before, "fetchCardMetas"), 2);
}

TEST_F(CardViewPanelTest, OpenedPacksMakeTheOpenSubCollectionReadItsCardsAgain) {
    // Replies differ from what the panel opens with: NEED falls from 2 cards to 1 and HAVE grows
    // from 1 to 4, so stale or appended rows would show in the final lists.
    Route("fetchCardMetas", R"({"userNeedCards":)" + Metas(0, 1) + "}");
    Route("http://test/meta?p=0", Owned(0, 4));
    CardViewPanel& panel = OpenPanel(2, 1);
    RegisterFeaturesWithHub();
    OpenAlbum* album = Offered<OpenAlbum>();
    ASSERT_TRUE(album);
    const std::size_t before = sent.size();
    album->RefreshCardList();
    Frames(4);
    ASSERT_EQ(RequestsSince(before, "fetchCardMetas"), 1);
    EXPECT_EQ(RequestsSince(before, "http://test/meta?p=0&l=60"), 1);
    // sent and bodies run in parallel, so one index gives a request's address and its body.
    for (std::size_t i = before; i < sent.size(); ++i) {
        if (sent[i].find("fetchCardMetas") == std::string::npos) continue;
        const auto body = nlohmann::json::parse(bodies[i])["attributes"];
        // The three values are joined to compare them at once: collection c1, group g1 and the
        // count 1, the one card owned before the refresh.
        EXPECT_EQ(body["collections"].dump() + body["groups"].dump() + body["usr_crds_cnt"].dump(), R"(["c1"]["g1"]1)");
    }
    EXPECT_THAT(Names(panel.haveCardsListNew), ElementsAre("HAVE 0", "HAVE 1", "HAVE 2", "HAVE 3"));
    EXPECT_THAT(Names(panel.needCardsListNew), ElementsAre("BUY PACK", "NEED 0"));
}

TEST_F(CardViewPanelTest, AllTabKeepsOneOrderAfterAPageOfBothHalves) {
    // Numbers from 100 up mark the paged cards, so they can't be mistaken for those the panel
    // opened with.
    Route("fetchCardMetas", R"({"userNeedCards":)" + Metas(100, 2) + "}");
    Route("http://test/meta?p=", Owned(100, 1));
    CardViewPanel& panel = OpenPanel(59, 60);  // 60 NEED rows with the tile, 120 in ALL
    ShowTab(panel, CardPanelPaging::ALL);
    Frames(2);
    EXPECT_THAT(Head(panel.allCardsListNew, 3), ElementsAre("BUY PACK", "HAVE 0", "HAVE 1"));
    const std::size_t before = sent.size();
    ScrollToRow(*panel.allCardsTableViewPanel->tableView, 39);
    Frames(3);
    EXPECT_EQ(RequestsSince(before, "fetchCardMetas"), 1);
    EXPECT_EQ(RequestsSince(before, "http://test/meta?p=1&l=60"), 1);
    const std::vector<Card>& all = panel.allCardsListNew;
    // 120 rows plus 1 HAVE and 2 NEED cards. The tile is at 0, HAVE 0 to 59 fill 1 to 60, HAVE 100
    // lands at 61 ahead of the NEED cards, and NEED 101 ends the list at 122.
    ASSERT_EQ(all.size(), 123u);
    EXPECT_THAT(Head(all, 3), ElementsAre("BUY PACK", "HAVE 0", "HAVE 1"));
    EXPECT_EQ(all[60].card_name, "HAVE 59");
    EXPECT_EQ(all[61].card_name, "HAVE 100");
    EXPECT_EQ(all[62].card_name, "NEED 0");
    EXPECT_EQ(all[122].card_name, "NEED 101");
    // Pages of 1 and 2 cards fall short of 60, so both halves close.
    EXPECT_TRUE(panel.paging.isHavePageOver);
    EXPECT_TRUE(panel.paging.isNeedPageOver);
}

TEST_F(CardViewPanelTest, HaveSearchStartsThreeQuartersOfASecondAfterTheLastKeyForThreeCharactersOrNone) {
    CardViewPanel& panel = OpenPanel(1, 2);
    engine::InputField& field = *panel.haveCardsTableViewPanel->searchInputField;
    auto searches = [&] { return SentTo("http://test/meta?p=0&l=60"); };
    field.SetText("ab");
    harness.StepSeconds(1.5);
    EXPECT_EQ(searches(), 0);
    field.SetText("abc");
    harness.StepSeconds(0.5);
    field.SetText("abcd");  // the pending search starts again
    // By now 1.1 seconds have passed since "abc" but only 0.6 since "abcd"; a timer that had not
    // restarted would have fired. The next 0.3 brings it to 0.9, past the 0.75 wait.
    harness.StepSeconds(0.6);
    EXPECT_EQ(searches(), 0);
    harness.StepSeconds(0.3);
    EXPECT_EQ(searches(), 1);
    EXPECT_NE(bodies.back().find(R"("keyword":"abcd")"), std::string::npos);
    // An empty text is exempt from the three character minimum and searches again, without a
    // keyword to narrow it.
    field.SetText("");
    harness.StepSeconds(0.8);
    EXPECT_EQ(searches(), 2);
}

TEST_F(CardViewPanelTest, NeedSearchHasNoLengthRuleAndDropsAnOlderReply) {
    std::vector<std::string> keywords;
    Route("fetchCardMetas", [&](const engine::HttpRequest& request) {
        const auto body = nlohmann::json::parse(BodyOf(request));
        keywords.push_back(body["attributes"]["keyword"]);
        // The keyword is stored before the size is read, so the first search answers NEED 40 and
        // later ones NEED 50. That tells which reply filled the rows.
        return Envelope(R"({"userNeedCards":)" + Metas(keywords.size() == 1 ? 40 : 50, 1) + "}");
    });
    CardViewPanel& panel = OpenPanel(3, 1);
    ShowTab(panel, CardPanelPaging::NEED);
    Frames(2);
    SmallCardView& need = *panel.needCardTableViewPanel;
    // One letter is enough here, and the leading spaces are trimmed: the request carries "q".
    need.searchInputField->SetText("  q");
    EXPECT_TRUE(panel.paging.isNeedPageOver);  // paging pauses while searching
    harness.StepSeconds(0.8);
    ASSERT_EQ(keywords, std::vector<std::string>{"q"});
    EXPECT_THAT(Names(need.items), ElementsAre("BUY PACK", "NEED 40"));
    EXPECT_TRUE(need.tableView->isSearchOn);

    // A reply that comes back after the text changed is dropped.
    need.DelayedSearch();
    // The keyword changes while the reply is still out. Without the check on arrival, NEED 50
    // would replace NEED 40 below.
    need.keyword = "other";
    Frames(3);
    EXPECT_THAT(Names(need.items), ElementsAre("BUY PACK", "NEED 40"));
}

TEST_F(CardViewPanelTest, HubEventsUpdateTheRowsWithoutARequest) {
    CardViewPanel& panel = OpenPanel(2, 2);
    ShowTab(panel, CardPanelPaging::NEED);
    Frames(2);
    const std::size_t before = sent.size();
    Card wished;
    wished.card_meta_id = "n0";
    // Raise reaches the panel at once, so the checks follow without stepping a frame.
    CardMarkEvents::Current().WishListAction.Raise(true, wished);
    EXPECT_TRUE(panel.needCardsListNew[1].wishIt);
    // n1 from the fixture's wish list plus n0 makes 2; taking n0 off leaves n1.
    EXPECT_EQ(panel.wishCards.size(), 2u);
    CardMarkEvents::Current().WishListAction.Raise(false, wished);
    EXPECT_FALSE(panel.needCardsListNew[1].wishIt);
    EXPECT_EQ(panel.wishCards.size(), 1u);

    ShowTab(panel, CardPanelPaging::HAVE);
    Frames(2);
    Card kept;
    kept.card_meta_id = "h1";
    kept.card_id = "h1-1";
    // The row is found by card_meta_id, while card_id names the copy to keep, so h1-1 goes into
    // the row's list and leaves it again.
    CardMarkEvents::Current().KeepsafeAction.Raise(true, kept);
    EXPECT_TRUE(panel.haveCardsListNew[1].keep_safe);
    EXPECT_EQ(panel.haveCardsListNew[1].keep_safe_card_ids, std::vector<std::string>{"h1-1"});
    CardMarkEvents::Current().KeepsafeAction.Raise(false, kept);
    EXPECT_FALSE(panel.haveCardsListNew[1].keep_safe);
    EXPECT_TRUE(panel.haveCardsListNew[1].keep_safe_card_ids.empty());
    Frames(2);
    // Frames pass first, so a request put off to a later frame would be counted too.
    EXPECT_EQ(sent.size(), before);
}

}  // namespace
}  // namespace game::testing
