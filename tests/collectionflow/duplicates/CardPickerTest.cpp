/*
 * Follows a card copy from a tile or the big view into a contest, an auction, a trade or a pack
 * purchase. A recording picker stands in for the controller: tiles ask it whether they may select
 * and then report to it, and the tests compare those calls with the lock marks on the card. The
 * duplicate list sits between a tile and its copies, so a pick there has to reach the tile's own
 * data as well. Other tests read alerts, scene data and sent requests.
 */
#include "collection/CardViewFixture.h"

#include "src/collection/duplicates/ConsolidatedCardCell.h"
#include "src/collection/duplicates/ConsolidatedCardsView.h"
#include "src/collection/cards/SmallCardCell.h"
#include "src/collection/cards/SmallCardCellView.h"
#include "src/core/navigation/AlertView.h"
#include "src/core/routing/BackKey.h"
#include "src/ui/ISelectCell.h"

#include "engine/resources/Resources.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game::testing {
namespace {

// A picker that records what its cells report and lets them pick while allow is set.
class RecordingPicker : public engine::Behaviour, public ISelectCell {
public:
    // Keeps just the flag, which tells whether the cell was already selected before the tap: false
    // for a new pick, true for a tap on a locked one.
    void OnSelectCell(TableViewCell&, bool isCellSelected) override { calls.push_back(isCellSelected); }
    // Asked before a pick; when it answers false the cell must neither lock itself nor call
    // OnSelectCell.
    bool CanSelectCell(TableViewCell&) override { return allow; }
    std::map<std::string, std::string> OnGetControllerData() override { return {}; }
    std::vector<bool> calls;
    bool allow = true;
};

class CardPickerTest : public CardViewTest {
protected:
    CardPickerTest() { picker = &engine::GameObject::Create("Picker").AddComponent<RecordingPicker>(); }
    // All copies share one card_meta_id, so they count as duplicates of one card, and they start
    // owned, unlocked and unlimited.
    static Card Copy(std::string id) {
        Card card;
        card.card_id = std::move(id);
        card.card_meta_id = "m3";
        card.card_type = "base";
        card.card_limit = "99999";
        card.haveIt = true;
        card.card_count = 1;
        return card;
    }
    // The module type selects which picking mode the tile works in; the tests pass 2 for the
    // contest and 1 for the auction.
    SmallCardCell& Tile(int module) {
        auto* tile = engine::Resources::Instantiate(SmallCardCell::TEMPLATE_PATH)->GetComponent<SmallCardCell>();
        tile->moduleType = module;
        return *tile;
    }

    RecordingPicker* picker = nullptr;
};

// On a free copy the tile sets the lock itself and reports false. On a locked copy it reports true
// and leaves the lock as it is, so releasing it is up to the controller.
TEST_F(CardPickerTest, TheContestButtonPicksAnUnlockedCopyAndHandsALockedOneBack) {
    SmallCardCell& tile = Tile(2);
    tile.LoadNew(Copy("c1"), 4, true, nullptr, picker);
    tile.OnContestButtonAction();
    EXPECT_EQ(picker->calls, std::vector<bool>{false});
    EXPECT_TRUE(tile.Item.lock_status);
    EXPECT_EQ(tile.Item.locked_under, "contest");
    EXPECT_TRUE(tile.lockPanel->activeSelf());
    EXPECT_EQ(tile.index, 4);

    tile.OnContestButtonAction();  // locked now: the controller decides
    EXPECT_EQ(picker->calls, (std::vector<bool>{false, true}));
    EXPECT_TRUE(tile.Item.lock_status);

    picker->allow = false;
    // Loading another copy replaces Item and with it the lock from c1, so the refusal below is
    // tested on a free card.
    tile.LoadNew(Copy("c2"), 0, true, nullptr, picker);
    tile.OnContestButtonAction();
    EXPECT_FALSE(tile.Item.lock_status);
    EXPECT_EQ(picker->calls.size(), 2u);
}

// The row stands for three copies and has no card id of its own. Picking one in the list must lock
// that copy in the tile's sameCards, leave its neighbours free and mark the whole row.
TEST_F(CardPickerTest, PickingACopyInTheDuplicateListMarksTheCopyAndTheRowForTheAuction) {
    Card row = Copy("");
    row.card_count = 3;
    row.SetSameCardInfo({Copy("c1"), Copy("c2"), Copy("c3")});
    SmallCardCell& tile = Tile(1);
    tile.LoadNew(row, 0, true, nullptr, picker);
    EXPECT_EQ(tile.countText->text(), "3");
    tile.OnAuctionButtonAction();
    auto* list = engine::GameObject::FindObjectOfType<ConsolidatedCardsView>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->items.size(), 3u);
    EXPECT_EQ(list->titleText->text(), "DUPLICATE CARDS");
    harness.StepSeconds(0.3);
    const auto cells = engine::GameObject::FindObjectsOfType<ConsolidatedCardCell>();
    ConsolidatedCardCell* second = nullptr;
    // Cells are matched by card id, not by position, and inactive ones are skipped since they are
    // not on screen.
    for (auto* cell : cells)
        if (cell->gameObject().activeInHierarchy() && cell->Item.card_id == "c2") second = cell;
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->tradeButton->activeSelf());

    second->OnTradeButtonAction();
    EXPECT_EQ(picker->calls, std::vector<bool>{false});
    EXPECT_TRUE(second->Item.lock_status);
    EXPECT_EQ(second->Item.locked_under, "auction");
    // The tile is checked before the list closes, so the pick is written through at once and does
    // not wait for OK.
    EXPECT_TRUE(tile.Item.sameCards[1].lock_status);
    EXPECT_EQ(tile.Item.sameCards[1].locked_under, "auction");
    EXPECT_FALSE(tile.Item.sameCards[0].lock_status);

    engine::Ref<engine::GameObject> whole(list->popUp.get());
    list->OkButton();
    Frames(2);
    EXPECT_FALSE(whole);
    EXPECT_TRUE(tile.tradeButton->activeSelf()) << "the auction module rebinds through the list binding";
    // One locked copy out of three is enough for the row to report the auction as its lock.
    EXPECT_EQ(tile.Item.LockedUnder(), "auction");
    EXPECT_TRUE(tile.lockPanel->activeSelf());
}

// OK and the back key take the whole pop-up away, its full-screen shade with it.
TEST_F(CardPickerTest, ClosingTheDuplicateListLeavesNoShade) {
    // Each way of closing gets a newly opened list. The back key case also checks that the
    // duplicate list has claimed its row of the key handling.
    const std::vector<std::pair<const char*, std::function<void(ConsolidatedCardsView&)>>> ways = {
        {"OK", [](ConsolidatedCardsView& list) { list.OkButton(); }},
        {"back", [](ConsolidatedCardsView&) { EXPECT_TRUE(BackKey::Act(BackRow::DuplicateCards)); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        ConsolidatedCardsView* list = CardPanels::OpenDuplicateCards();
        ASSERT_NE(list, nullptr);
        list->SetData({Copy("c1"), Copy("c2")}, "DUPLICATE CARDS");
        Frames(2);
        // Taken before closing, so it can show afterwards that the root object is gone and not
        // merely hidden.
        engine::Ref<engine::GameObject> shade(list->popUp.get());
        ASSERT_TRUE(shade);
        EXPECT_EQ(shade->name(), "ConsolidatedView");
        close(*list);
        Frames(2);
        EXPECT_FALSE(shade);
    }
}

TEST_F(CardPickerTest, OnlyAFarMostlySidewaysDragFlipsTheCopies) {
    struct Case {
        engine::Vector2 end;
        bool flips;
    };
    // The sideways distance must exceed 100, so exactly 100 fails. The height may be a little over
    // 0.4 of it: 41 / 101 is about 0.41 and passes, 43 / 101 is about 0.43 and fails. Direction
    // does not matter.
    const std::vector<Case> cases = {
        {{150, 0}, true},    {{-150, 20}, true},  {{-101, -41}, true}, {{101, 43}, false},
        {{150, 100}, false}, {{90, 0}, false},    {{0, 300}, false},   {{100, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConsolidatedCardsView::IsSideSwipe({500, 800}, {500 + c.end.x, 800 + c.end.y}), c.flips)
            << c.end.x << ", " << c.end.y;
}

TEST_F(CardPickerTest, AContestSlotShowsItsPointsOrDashesWhenEmpty) {
    auto* slot = engine::Resources::Instantiate(SmallCardCellView::TEMPLATE_PATH)->GetComponent<SmallCardCellView>();
    ASSERT_NE(slot, nullptr);
    Position empty;
    // Points are passed on purpose: a slot without a card must show a dash even then, and a tap on
    // it must not open a card.
    slot->Load(empty, 12);
    EXPECT_EQ(slot->pointsText->text(), "-");
    EXPECT_EQ(slot->multiplierText->text(), "-");
    EXPECT_EQ(slot->nameText->text(), "-");
    EXPECT_FALSE(slot->captainMark->activeSelf());
    slot->TapAction();
    Frames(3);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<BigCardView>(), nullptr);

    Position filled;
    filled.card_id = "c9";
    filled.captain = true;
    filled.multiplier = 3;
    filled.player_name = "Sam Reed";
    slot->Load(filled, 1234.5);
    EXPECT_EQ(slot->pointsText->text(), "1,234.50");
    EXPECT_EQ(slot->multiplierText->text(), "3x");
    EXPECT_TRUE(slot->captainMark->activeSelf());
    slot->TapAction();
    Frames(3);
    auto* view = engine::GameObject::FindObjectOfType<BigCardView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->item.card_id, "c9");
    // The position carries no count here, so the card made from it has to be given one copy.
    EXPECT_EQ(view->item.card_count, 1);
    EXPECT_TRUE(view->bottomPanelHide);
    // Points have two decimals with thousands separated by commas, and half of the last digit
    // rounds up.
    EXPECT_EQ(SmallCardCellView::PointsText(0.005), "0.01");
    EXPECT_EQ(SmallCardCellView::PointsText(1000000), "1,000,000.00");
}

// The same tap is tried with the trade module locked and then open; only the last flag of the
// module entry differs. The 5 in it is the level named in the alert.
TEST_F(CardPickerTest, TradeHandsTheCardOverOrNamesTheLevelThatUnlocksIt) {
    BigCardView* view = CardPanels::InstantiateBigCard();
    ASSERT_NE(view, nullptr);
    view->SetData(Copy("c1"), false, false, false);
    Frames(2);
    hub->Data()->modulesList = std::vector<Modules>{{"Trade", 6, 5, 1, true}};
    view->TradeButtonAction();
    Frames(2);
    AlertView* alert = alerts().CurrentAlertView();
    ASSERT_NE(alert, nullptr);
    EXPECT_NE(alert->ShownText().find("GET TO LEVEL 5 TO UNLOCK TRADE"), std::string::npos);
    EXPECT_TRUE(!scenes().Data || scenes().Data->sceneId != SceneType::TradeScene);
    // The first alert is taken away so that it cannot stand in the way of the second tap.
    alerts().RemoveAlertWithoutCallBack();

    hub->Data()->modulesList = std::vector<Modules>{{"Trade", 6, 5, 1, false}};
    view->TradeButtonAction();
    ASSERT_TRUE(scenes().Data);
    EXPECT_EQ(scenes().Data->sceneId, SceneType::TradeScene);
    const auto* proposed = TableValue<std::vector<Card>>(scenes().Data->data, "proposedCards");
    ASSERT_NE(proposed, nullptr);
    ASSERT_EQ(proposed->size(), 1u);
    EXPECT_EQ((*proposed)[0].card_id, "c1");
    EXPECT_EQ(*TableValue<std::string>(scenes().Data->data, "subData"), "Trade");
    // No wanted cards were chosen, so the key is absent and the lookup gives null, while
    // proposedCards holds the one copy.
    EXPECT_EQ(TableValue<std::vector<Card>>(scenes().Data->data, "preferredCards"), nullptr);
}

TEST_F(CardPickerTest, BuyPackAsksForThePacksOfTheCardsCollection) {
    Card card = Copy("");
    // Not owning the card turns the shared button into BUY PACK; for an owned copy the same label
    // reads AUCTION.
    card.haveIt = false;
    card.collection_id = "a2024-c1";
    card.group_id = "a2024-c1-g2";
    BigCardView* view = CardPanels::InstantiateBigCard();
    view->SetData(card, false, false, false);
    Frames(2);
    EXPECT_EQ(view->buyPackText->text(), "BUY PACK");
    replyText = R"({"status":200,"message":"ok","timestamp":1700000000,"data":[{"_id":"p1","pack_name":"GOLD PACK"}]})";
    view->BuyOrAuctionButton();
    Frames(6);
    EXPECT_EQ(SentTo("/unLockedPacks?t="), 1);
    EXPECT_EQ(SentTo("col_id=a2024-c1"), 1);
}

TEST_F(CardPickerTest, AGuestTappingShowcaseGetsTheRegistrationPromptAndNothingIsSent) {
    hub->Data()->userDataModel->source = "Guest";
    BigCardView* view = CardPanels::InstantiateBigCard();
    view->SetData(Copy("c1"), false, false, false);
    Frames(2);
    // Counted after the view has opened, so requests made while opening do not blur the check that
    // the tap sends none.
    const std::size_t before = http->Requests().size();
    view->ShowcaseButtonAction();
    Frames(3);
    EXPECT_EQ(http->Requests().size(), before);
    ASSERT_NE(alerts().CurrentAlertView(), nullptr);
    EXPECT_FALSE(view->isShowcase);
}

}  // namespace
}  // namespace game::testing
