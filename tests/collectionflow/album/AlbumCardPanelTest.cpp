/*
 * Runs the album scene against canned server replies and follows a player through it: a group
 * tile, its card panel, a large card, the tabs, the year bar and the carousel. Each scene test
 * calls OpenAlbum first and then finds live objects by type or through AlbumView's fields. Taps
 * and scrolls are made by calling the handlers directly, and the harness steps frames so that
 * replies and animations can finish. The last test needs no album scene; it builds one reward row
 * and moves the clock instead.
 */
#include "collection/CardListFixture.h"

#include "src/collection/album/AlbumView.h"
#include "src/collection/album/AlbumYearScroll.h"
#include "src/collection/lists/BookmarkView.h"
#include "src/collection/groups/CollectionGroupCell.h"
#include "src/collection/rewards/CollectionRewardItem.h"
#include "src/collection/rewards/CollectionsRewardPopup.h"
#include "src/collection/groups/Scroll3D.h"
#include "src/collection/groups/CollectionView.h"
#include "src/collection/cards/SmallCardCell.h"
#include "src/collection/lists/SmallHaveCardView.h"
#include "src/collection/lists/StarredPanel.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/services/Spinner.h"

#include "engine/device/AppLifecycle.h"
#include "engine/ui/Button.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Toggle.h"

#include <gmock/gmock.h>

namespace game::testing {
namespace {

constexpr char ALBUMS[] = R"([{"_id":"a1","album_name":"2024"},{"_id":"a2","album_name":"2023"}])";
// The ids tie the data together: group g1 belongs to collection c1, which belongs to album a1.
// Album a2 has nothing, which the year bar test relies on.
constexpr char TREE[] = R"({"collections":[{"_id":"c1","collection_name":"ROOKIES","order_of_listing":1,"album_id":"a1"}],
  "groups":[{"_id":"g1","group_name":"QBS","collection_id":"c1","group_cards_count":5,"ord":1}]})";
// Three of the group's five cards are owned, which gives the 60 percent checked below. The counter
// finds its group by group_id, not by its own _id "k1".
constexpr char COUNTERS[] = R"({"collection_counters":[],"group_counters":[{"_id":"k1","cnt":3,"group_id":"g1"}]})";

// The album scene on the fake server, with one collection of one group of 3 owned and 2 missing cards.
class AlbumCardPanelTest : public CardListTest {
protected:
    // The routes must stand before a test switches the scene, since the album loads as it opens.
    // The card replies agree with the counter: three owned and two missing.
    AlbumCardPanelTest() {
        Route("latestAlbums", ALBUMS);
        Route("getAllCollections", TREE);
        Route("collection/sub/stats", COUNTERS);
        Route("fetchCardMetas", R"({"userNeedCards":)" + Metas(0, 2) + "}");
        Route("/user/wishlist", "[]");
        Route("http://test/meta", Owned(0, 3));
    }
    AlbumView* Album() { return engine::GameObject::FindObjectOfType<AlbumView>(); }
    // Switching only starts the change. The scene is ready once scenes().Data is empty, and two
    // more seconds let the content settle. It returns false on a timeout or when no album is
    // found, so tests assert on it before using Album().
    bool OpenAlbum() {
        scenes().SwitchScene(SceneType::AlbumScene);
        if (!harness.StepUntil([&] { return !scenes().Data; }, 20)) return false;
        harness.StepSeconds(2);
        return Album() != nullptr;
    }
};

TEST_F(AlbumCardPanelTest, AGroupTileOpensItsCardPanelAndACardOpensLarge) {
    ASSERT_TRUE(OpenAlbum());
    const auto tiles = Album()->collectionView->GroupTilesOnScreen();
    ASSERT_EQ(tiles.size(), 1u);
    tiles[0]->TapAction();
    // The panel does not exist straight after the tap, so the test steps until it turns up, then
    // gives it a second to fill.
    ASSERT_TRUE(harness.StepUntil([] { return engine::GameObject::FindObjectOfType<CardViewPanel>() != nullptr; }, 5));
    harness.StepSeconds(1);
    CardViewPanel* panel = engine::GameObject::FindObjectOfType<CardViewPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(UIManager::Instance()->GetSubViewCount(), 1);
    // The missing list starts with the tile for buying a pack, ahead of the two missing cards.
    EXPECT_THAT(Names(panel->needCardsListNew), ::testing::ElementsAre("BUY PACK", "NEED 0", "NEED 1"));
    EXPECT_EQ(Album()->percent, 60);
    EXPECT_EQ(Album()->groupId, "g1");
    SmallHaveCardView& have = *panel->haveCardsTableViewPanel;
    ASSERT_TRUE(have.gameObject().activeInHierarchy());
    ASSERT_EQ(have.tableView->GetItemsCount(), 3);

    // Only the cells in view exist: here all three owned rows.
    std::vector<SmallCardCell*> cells;
    // Children without a SmallCardCell and inactive ones are skipped, so that what is counted is
    // the cells really on show.
    for (const auto& child : have.tableView->scrollRect->content->gameObject().children())
        if (auto* cell = child->GetComponent<SmallCardCell>(); cell && child->activeSelf()) cells.push_back(cell);
    ASSERT_EQ(cells.size(), 3u);
    cells[0]->TapAction();
    ASSERT_TRUE(harness.StepUntil([] { return engine::GameObject::FindObjectOfType<BigCardView>() != nullptr; }, 5));
    // The large view must show the tapped card, so both sides are compared by card_meta_id.
    EXPECT_EQ(engine::GameObject::FindObjectOfType<BigCardView>()->item.card_meta_id, cells[0]->Item.card_meta_id);
}

TEST_F(AlbumCardPanelTest, TheWishListAndAllCardsTabsOpenTheirPanels) {
    ASSERT_TRUE(OpenAlbum());
    // Setting the toggle on stands for a tap on the tab. The panel is made as a result, and its
    // first page is requested once.
    Album()->allTabs[1]->SetIsOn(true);
    harness.StepSeconds(0.5);
    ASSERT_TRUE(Album()->wishListViewPanel);
    EXPECT_NE(Album()->wishListViewPanel->GetComponent<StarredPanel>(), nullptr);
    EXPECT_EQ(SentTo("/user/wishlist?t=&l=60&p=1"), 1);

    Album()->allTabs[2]->SetIsOn(true);
    harness.StepSeconds(1.5);
    // Changing tabs removes the wish list panel before the all-cards panel is checked, so the two
    // do not stay open together.
    EXPECT_FALSE(Album()->wishListViewPanel);
    ASSERT_TRUE(Album()->allCardsViewPanel);
    auto* cards = Album()->allCardsViewPanel->GetComponent<CardViewPanel>();
    ASSERT_NE(cards, nullptr);
    ASSERT_TRUE(cards->bookmarkTableViewPanel);
    EXPECT_EQ(cards->bookmarkTableViewPanel->items.size(), 3u);
    // A spinner left running here would mean that one of the loads did not report its end.
    EXPECT_FALSE(Spinner::Current().IsRunning());
}

TEST_F(AlbumCardPanelTest, TheYearBarChoosesTheYearThatASlowScrollBringsToTheMiddle) {
    ASSERT_TRUE(OpenAlbum());
    AlbumYearScroll& years = *Album()->m_AlbumYearScroll;
    EXPECT_EQ(years.tempSelectedName, "a1");
    engine::RectTransform& content = *years.contentRect;
    // Puts the content where the given year is in the middle, one CELL_STEP to the left per index.
    // Position and speed are set before the handler is called, because the handler chooses by
    // both.
    auto scrollTo = [&](int index, float speed) {
        engine::Vector3 at = content.localPosition();
        at.x = years._initialPosition - static_cast<float>(index) * AlbumYearScroll::CELL_STEP;
        content.SetLocalPosition(at);
        years.scrollRect->SetVelocity({-speed, 0});
        years.OnValueChnage();
    };
    scrollTo(1, 40);  // still fast: the middle year is styled but not chosen
    EXPECT_EQ(years.tempSelectedName, "a1");
    // The same position at a lower speed now chooses the year, so the speed alone made the
    // difference.
    scrollTo(1, 5);
    EXPECT_EQ(years.tempSelectedName, "a2");
    EXPECT_EQ(years.index, 1);
    harness.StepSeconds(1);
    EXPECT_TRUE(Album()->collections.empty());  // the 2023 album has no collections here
}

TEST_F(AlbumCardPanelTest, ADragOnTheGroupCarouselTakesTouchesFromItsTiles) {
    ASSERT_TRUE(OpenAlbum());
    const auto tiles = Album()->collectionView->GroupTilesOnScreen();
    ASSERT_EQ(tiles.size(), 1u);
    auto* button = tiles[0]->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->interactable());
    // The carousel is an ancestor of the tile at no fixed depth, so the search climbs until it
    // meets a Scroll3D or runs out of parents.
    engine::GameObject* carousel = tiles[0]->gameObject().parent();
    while (carousel && !carousel->GetComponent<Scroll3D>()) carousel = carousel->parent();
    ASSERT_NE(carousel, nullptr);
    engine::PointerEventData drag;
    // Execute returning true shows that the carousel handled the drag. The tile's button must then
    // stop reacting, or letting go after a drag would open the group.
    EXPECT_TRUE(engine::detail::Execute(carousel, &engine::IBeginDragHandler::OnBeginDrag, drag));
    EXPECT_FALSE(button->interactable());
}

TEST_F(AlbumCardPanelTest, ARewardCountdownStartsAgainFromTheServerClockOnResume) {
    double wallClock = 1000;
    // The clock reads wallClock by reference, so raising the variable later moves the time that
    // the handler sees. The server time is pinned to wall clock 1000.
    hub->GetAPIHandler()->SetLocalClock([&] { return wallClock; });
    hub->GetAPIHandler()->SetCurrentTimestamp(std::int32_t{1700000000});
    engine::GameObject* row = engine::Resources::Instantiate(CollectionsRewardPopup::ROW_PATH, CardPanels::TopCanvas());
    ASSERT_NE(row, nullptr);
    auto* item = row->GetComponent<CollectionRewardItem>();
    CollectionRewardsRules rules;
    rules.rule_id = "r1";
    rules.is_expires = 1;
    // 5400 seconds after the pinned server time, which is the 01:30:00 expected after one frame.
    rules.expires_at = 1700000000 + 5400;
    item->LoadCellData(NewGroup{}, rules, nullptr, std::nullopt, nullptr);
    Frames(1);
    EXPECT_EQ(item->mRewardTimer->text(), "EXPIRES IN:\n<color=#000000FF>01:30:00</color>");
    // Ten minutes in the background, where no frame runs.
    engine::AppLifecycle::Instance().SetPaused(true);
    // Ten minutes leave 5400 - 600 = 4800 seconds, or 01:20:00. No frame runs between the resume
    // and the check, so the resume itself must refresh the text; counting ticks would still show
    // about 01:30:00.
    wallClock += 600;
    engine::AppLifecycle::Instance().SetPaused(false);
    EXPECT_EQ(item->mRewardTimer->text(), "EXPIRES IN:\n<color=#000000FF>01:20:00</color>");
}

}  // namespace
}  // namespace game::testing
