/*
 * Exercises the year bar, the starred lists and the all-cards list against routed answers and a
 * stepped clock. Routes are set before the action that sends the request, then frames or seconds
 * are stepped until the answer has reached the rows. The tests compare the rows with the log of
 * sent requests, which shows both what was asked and that nothing was asked when a change should
 * stay local.
 */
#include "collection/CardListFixture.h"

#include "src/collection/lists/AllCardsYearsScroll.h"
#include "src/collection/lists/BookmarkView.h"
#include "src/collection/filter/CommonFilterAndSort.h"
#include "src/collection/lists/StarredCardsTableView.h"
#include "src/collection/lists/StarredPanel.h"
#include "src/core/services/CardMarkEvents.h"

#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

#include <gmock/gmock.h>

namespace game::testing {
namespace {

using ::testing::ElementsAre;

// Derives the id from the name, so "2024" gets "id-2024" and both stay unique as long as the names
// do.
std::vector<Album> Albums(std::initializer_list<const char*> names) {
    std::vector<Album> albums;
    for (const char* name : names) {
        Album album;
        album._id = std::string("id-") + name;
        album.album_name = name;
        albums.push_back(album);
    }
    return albums;
}

// Builds a bar of four years by hand and records in chosen each year the bar reports.
class YearBarTest : public CardViewTest {
protected:
    // The members declared below are initialised before this body runs, so albums is already
    // filled. The cells get their data before the bar is shifted, and the 0.4 seconds let it
    // settle so that the tests start from a resting position.
    YearBarTest() {
        // Without a scroll view: nothing but the bar moves the content.
        auto& root = engine::GameObject::Create("Bar", CardPanels::TopCanvas());
        auto& content = engine::GameObject::Create("Content", &root);
        bar = &root.AddComponent<AllCardsYearsScroll>();
        bar->contentRect = &content.transform();
        for (const Album& album : albums) {
            auto* cell = engine::Resources::Instantiate(AllCardsYearsScroll::TEMPLATE_PATH, &content)->GetComponent<AllCardsYearCell>();
            cell->SetData(album, *bar);
            cells.push_back(cell);
        }
        bar->ShiftContentToStartPosition(albums, [this](const std::string& name) { chosen.push_back(name); });
        harness.StepSeconds(0.4);
    }
    float X() const { return bar->contentRect->localPosition().x; }

    std::vector<Album> albums = Albums({"2024", "2023", "2022", "2021"});
    AllCardsYearsScroll* bar = nullptr;
    std::vector<AllCardsYearCell*> cells;
    std::vector<std::string> chosen;
};

TEST_F(YearBarTest, StartsAtItsStepPositionAndCentresATappedYearOnce) {
    EXPECT_FLOAT_EQ(X(), 290);  // 90 + 100 x (4 - 2)
    EXPECT_EQ(cells[3]->gameObject().name(), "2021");
    cells[3]->OnTapAction();
    harness.StepSeconds(0.3);
    EXPECT_THAT(chosen, ElementsAre("2021"));
    // One cell is 185 wide as the content moves, so centring index 3 shifts it by 3 x 185 = 555
    // from the start.
    EXPECT_FLOAT_EQ(X(), 290 - 555);
    cells[3]->OnTapAction();
    harness.StepSeconds(0.3);
    EXPECT_THAT(chosen, ElementsAre("2021"));  // the centred year again: no second call
}

// OnFilterSelection moves the bar like a tap but must not report the year, since the choice came
// from elsewhere. A real tap afterwards still reports, so the silent move leaves nothing switched
// off.
TEST_F(YearBarTest, AFilterChoiceCentresSilently) {
    cells[1]->OnFilterSelection();
    harness.StepSeconds(0.3);
    EXPECT_TRUE(chosen.empty());
    EXPECT_FLOAT_EQ(X(), 290 - 185);
    EXPECT_FALSE(bar->isButtonTap);
    cells[1]->OnFilterSelection();  // already centred: nothing moves
    harness.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(X(), 290 - 185);
    cells[0]->OnTapAction();
    harness.StepSeconds(0.3);
    EXPECT_THAT(chosen, ElementsAre("2024"));
}

class StarredTest : public CardListTest {
protected:
    // The routes have to be in place before this call: the panel asks for its first page while the
    // four frames run.
    StarredPanel& Open() {
        engine::GameObject* root = engine::Resources::Instantiate(StarredPanel::TEMPLATE_PATH, CardPanels::TopCanvas());
        Frames(4);
        return *root->GetComponent<StarredPanel>();
    }
};

TEST_F(StarredTest, WishListPagesUntilAnEmptyPageAndFollowsTheWishEvent) {
    Route("/user/wishlist?t=&l=60&p=1", Owned(0, 2));
    Route("/user/wishlist?t=&l=60&p=2", Owned(10, 1));
    StarredPanel& panel = Open();
    StarredCardsTableView& wish = *panel.wishlistCardsTableViewPanel;
    ASSERT_TRUE(wish.gameObject().activeSelf());
    EXPECT_THAT(Names(wish.items), ElementsAre("HAVE 0", "HAVE 1"));
    EXPECT_TRUE(wish.items[0].wishIt);
    wish.CallAPI();
    Frames(3);
    // wish_page is the next page to ask for: it stands at 3 once pages 1 and 2 have arrived. The
    // empty page 3 does not advance it.
    EXPECT_EQ(wish.wish_page, 3);
    wish.CallAPI();  // page 3 is empty: it is asked once, then no more
    Frames(3);
    wish.CallAPI();
    Frames(3);
    EXPECT_EQ(SentTo("p=3"), 1);
    EXPECT_EQ(wish.wish_page, 3);
    EXPECT_THAT(Names(wish.items), ElementsAre("HAVE 0", "HAVE 1", "HAVE 10"));

    // Remembers the number of requests, to show at the end that wish events change the rows in
    // place without asking the server again.
    const std::size_t before = sent.size();
    Card added;
    added.card_meta_id = "h7";
    added.card_name = "HAVE 7";
    CardMarkEvents::Current().WishListAction.Raise(true, added);
    EXPECT_THAT(Names(wish.items), ElementsAre("HAVE 0", "HAVE 1", "HAVE 10", "HAVE 7"));
    // Only the id changes and the record still says HAVE 7. HAVE 0 is the row that goes, so rows
    // are matched by card_meta_id and not by name.
    added.card_meta_id = "h0";
    CardMarkEvents::Current().WishListAction.Raise(false, added);
    EXPECT_THAT(Names(wish.items), ElementsAre("HAVE 1", "HAVE 10", "HAVE 7"));
    EXPECT_EQ(wish.tableView->GetItemsCount(), 3);
    EXPECT_EQ(sent.size(), before);
}

TEST_F(StarredTest, KeptSafeSearchReplacesTheRowsWithPageZeroOfThreeCharactersOrMore) {
    // A search request carries the keyword as well as the page, so it fits both routes. The HAVE
    // 20 row checked below shows that the keyword route answers it.
    Route("keyword=abc", Owned(20, 1));
    Route("/user-inventory/keepsafe/cards?p=0", Owned(0, 3));
    StarredPanel& panel = Open();
    panel.allTabs[1]->SetIsOn(true);
    Frames(3);
    StarredCardsTableView& kept = *panel.keepsafeCardsTableViewPanel;
    ASSERT_TRUE(kept.gameObject().activeSelf());
    EXPECT_FALSE(panel.wishlistCardsTableViewPanel->gameObject().activeSelf());
    EXPECT_THAT(Names(kept.items), ElementsAre("HAVE 0", "HAVE 1", "HAVE 2"));
    kept.searchInputField->SetText("ab");
    harness.StepSeconds(1);
    // This text is also the beginning of "keyword=abc", so the check has to come before the longer
    // search is sent.
    EXPECT_EQ(SentTo("keyword=ab"), 0);
    // The leading space is dropped before sending. The request waits for a pause in typing: it has
    // not gone out after 0.7 seconds and has by 0.8.
    kept.searchInputField->SetText(" abc");
    harness.StepSeconds(0.7);
    EXPECT_EQ(SentTo("keyword=abc"), 0);
    harness.StepSeconds(0.1);
    EXPECT_EQ(SentTo("keepsafe/cards?p=0&l=60&keyword=abc"), 1);
    Frames(3);
    EXPECT_THAT(Names(kept.items), ElementsAre("HAVE 20"));

    Card vaulted;
    // Only the copy's card_id is set, so both events below must find the row by it. The showcase
    // event marks the row, while the keepsafe event with false removes it and, as it was the last
    // one, brings up the no-data object.
    vaulted.card_id = "h20-1";
    CardMarkEvents::Current().ShowcaseAction.Raise(true, vaulted);
    EXPECT_TRUE(kept.items[0].show_case);
    CardMarkEvents::Current().KeepsafeAction.Raise(false, vaulted);
    EXPECT_TRUE(kept.items.empty());
    EXPECT_TRUE(kept.noDataObject->activeSelf());
}

class AllCardsTest : public CardListTest {
protected:
    CardViewPanel& OpenList() {
        engine::GameObject* root = engine::Resources::Instantiate(CardViewPanel::TEMPLATE_PATH, CardPanels::TopCanvas());
        auto* panel = root->GetComponent<CardViewPanel>();
        // The mode and the filter panel are set first, and the albums after them; the load of the
        // first year follows from SetAlbum once time is stepped.
        panel->SetData(std::nullopt, {}, true, "", "", BookmarkView::ALL_CARDS, "");
        panel->SetAlbum(Albums({"2024", "2023"}));
        return *panel;
    }
    // sent and bodies run in parallel, so index i joins an address with its own body. The result
    // has the form "POST address body", which lets one string be checked for both.
    std::vector<std::string> MetaBodies() const {
        std::vector<std::string> found;
        for (std::size_t i = 0; i < sent.size(); ++i)
            if (sent[i].find("http://test/meta") != std::string::npos) found.push_back(sent[i] + " " + bodies[i]);
        return found;
    }
};

TEST_F(AllCardsTest, TheFirstYearLoadsItsFirstPageAndAFullPageKeepsPagingOpen) {
    int pages = 0;
    // The counter is captured by reference: the first request gets a full page of 60 and every
    // later one gets 5 rows.
    Route("http://test/meta", [&](const engine::HttpRequest&) { return Envelope(pages++ == 0 ? Owned(0, 60) : Owned(60, 5)); });
    CardViewPanel& panel = OpenList();
    BookmarkView& list = *panel.bookmarkTableViewPanel;
    EXPECT_TRUE(panel.bookmarkPanel->activeSelf());
    EXPECT_FALSE(panel.tabPanel->activeSelf());
    harness.StepSeconds(0.65);
    EXPECT_TRUE(MetaBodies().empty());
    harness.StepSeconds(0.35);  // the first year is tapped at 0.7 s, its page asked 0.2 s later
    Frames(3);
    const auto asked = MetaBodies();
    ASSERT_EQ(asked.size(), 1u);
    // The space at the end of the prefix is the one before the body, so it also proves that
    // nothing follows l=60 in the address.
    EXPECT_THAT(asked[0], ::testing::StartsWith("POST http://test/meta?p=0&l=60 "));
    EXPECT_THAT(asked[0], ::testing::HasSubstr(R"("albumNames":["2024"])"));
    EXPECT_THAT(asked[0], ::testing::HasSubstr(R"("sortOrder":2)"));
    EXPECT_EQ(list.items.size(), 60u);
    // PageNo is the next page to ask for. Paging stays open because 60 rows fill the page limit of
    // 60; the 5 rows of the next page fall short and end it, so a further CallAPI sends nothing.
    EXPECT_EQ(list.PageNo(), 1);
    EXPECT_FALSE(list.IsPagingOver());
    list.CallAPI();
    Frames(3);
    EXPECT_THAT(MetaBodies().back(), ::testing::StartsWith("POST http://test/meta?p=1&l=60 "));
    EXPECT_EQ(list.items.size(), 65u);
    EXPECT_TRUE(list.IsPagingOver());
    list.CallAPI();
    Frames(3);
    EXPECT_EQ(MetaBodies().size(), 2u);

    // A search of one or two characters starts nothing; clearing the field reloads page 0.
    list.searchInputField->SetText("ab");
    harness.StepSeconds(1);
    EXPECT_EQ(MetaBodies().size(), 2u) << ::testing::PrintToString(MetaBodies());
    list.searchInputField->SetText("");
    harness.StepSeconds(0.8);
    ASSERT_EQ(MetaBodies().size(), 3u);
    EXPECT_THAT(MetaBodies().back(), ::testing::StartsWith("POST http://test/meta?p=0&l=60 "));
}

TEST_F(AllCardsTest, InTheCardHunterSceneEveryPageAsksTheHuntedCardsOfEveryAlbum) {
    scenes().SwitchScene(SceneType::CardHunterWorld);
    // Waits until the scene switch has cleared its Data, so the panel is opened in the new scene.
    ASSERT_TRUE(harness.StepUntil([&] { return !scenes().Data; }, 20));
    engine::GameObject* root = engine::Resources::Instantiate(CardViewPanel::TEMPLATE_PATH, CardPanels::TopCanvas());
    auto* panel = root->GetComponent<CardViewPanel>();
    panel->SetData(std::nullopt, Cards(Owned(0, 3), false), true, "", "", BookmarkView::CARD_HUNTER, "");
    Frames(2);
    BookmarkView& list = *panel->bookmarkTableViewPanel;
    EXPECT_TRUE(list.isInCardHunter);
    // The two filters are treated differently on the way out: the teams are sent as chosen, while
    // the album 2024 is replaced by an empty list and the card_hunter source is added. The single
    // request also shows that opening with given rows asks for nothing.
    FilterBody chosen;
    chosen.attributes.albumNames = {"2024"};
    chosen.attributes.teams = {"3"};
    list.OnApplyFilter(chosen, false);
    Frames(3);
    const auto asked = MetaBodies();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_THAT(asked[0], ::testing::HasSubstr(R"("albumNames":[])"));
    EXPECT_THAT(asked[0], ::testing::HasSubstr(R"("teams":["3"])"));
    EXPECT_THAT(asked[0], ::testing::HasSubstr(R"("src_typ":"card_hunter")"));
}

TEST_F(AllCardsTest, WithoutAFilterPanelTheSearchIsLocalByFullName) {
    engine::GameObject* root = engine::Resources::Instantiate(CardViewPanel::TEMPLATE_PATH, CardPanels::TopCanvas());
    auto* panel = root->GetComponent<CardViewPanel>();
    // The false leaves out the filter panel, so handler stays null and the search works on the
    // twelve given rows.
    panel->SetData(std::nullopt, Cards(Owned(0, 12), false), false, "", "", BookmarkView::CARD_HUNTER, "");
    Frames(2);
    BookmarkView& list = *panel->bookmarkTableViewPanel;
    EXPECT_FALSE(list.handler);
    // Spaces in front and letter case are ignored, and the rows change at once, with no time
    // stepped. Of HAVE 0 to HAVE 11, the text fits 1, 10 and 11.
    list.searchInputField->SetText("  have 1");
    EXPECT_THAT(Names(*list.ShownRows()), ElementsAre("HAVE 1", "HAVE 10", "HAVE 11"));
    list.searchInputField->SetText("none");
    EXPECT_TRUE(list.ShownRows()->empty());
    EXPECT_TRUE(list.noDataObject->activeSelf());
    // An empty search shows the whole list again, so the local search must not drop rows from the
    // stored items.
    list.searchInputField->SetText("");
    EXPECT_EQ(list.ShownRows()->size(), 12u);
    EXPECT_TRUE(sent.empty() || SentTo("http://test/meta") == 0);
}

}  // namespace
}  // namespace game::testing
