/*
 * Checks the swipe rule by itself, then drives the contest builder screen: a drag over the grid
 * turns the card tiles, and a tap sends a card's picture to a team slot and back. The screen tests
 * go through OpenGrid, which waits for the hub and the first cards before it hands out the grid.
 * Movement takes time, so state is read after the harness has stepped past the end of it, or early
 * on purpose to catch the picture in flight.
 */
#include "contest/ContestScreenFixture.h"

#include "src/contest/ContestScreens.h"
#include "src/contest/builder/ContestTeamCreation.h"
#include "src/contest/builder/ContestCardCell.h"
#include "src/contest/grid/ContestCardTile.h"
#include "src/contest/grid/ContestCardsTableView.h"
#include "src/contest/grid/FlipSwipe.h"

#include "engine/device/Preferences.h"

#include "engine/core/RectTransform.h"

#include <chrono>
#include <cmath>
#include <numbers>

namespace game::testing {
namespace {

TEST(FlipSwipe, SidewaysPastOneHundredWithin22AndAHalfDegrees) {
    struct Case {
        float distance, degrees;
        bool flips;
    };
    // Angles count from the nearer horizontal direction: 337.6 lies 22.4 short of 360 and passes,
    // 203 lies 23 past 180 and fails. The 80 at 0 degrees fails on length alone.
    const Case cases[] = {
        {150, 10, true},   {150, 170, true},  {150, 350, true},  {150, 190, true},  {120, 22.4f, true},
        {120, 337.6f, true}, {150, 45, false}, {80, 0, false},    {150, 90, false},  {120, 23, false},
        {300, 200, true},  {300, 203, false}, {300, 157, false}, {300, 158, true},
    };
    for (const Case& c : cases) {
        const double rad = c.degrees * std::numbers::pi / 180;
        const auto dx = static_cast<float>(c.distance * std::cos(rad));
        const auto dy = static_cast<float>(c.distance * std::sin(rad));
        EXPECT_EQ(FlipSwipe::Flips(dx, dy), c.flips) << c.distance << " at " << c.degrees;
    }
}

class GridFlipTest : public ContestScreenTest {
protected:
    // Returns null when the hub, the builder or its cards do not arrive in time, so callers assert
    // on the result before using it.
    ContestCardsTableView* OpenGrid() {
        engine::Preferences::Instance().SetInt("contest_tutorial_completed", 1);
        // The builder goes over the hub once its list is in.
        if (!HubListed()) return nullptr;
        ContestScreens::OpenBuilder(FreeContestOpenAnHour(), std::nullopt);
        // Looked up anew on each poll, since the builder may not exist yet.
        auto grid = [this] {
            auto* builder = Find<ContestTeamCreation>();
            return builder ? builder->grid.get() : nullptr;
        };
        // The pack tile is an entry of its own, so it takes a second one to prove that cards have
        // come in.
        if (!Until([&] { return grid() && grid()->list().userCards().size() > 1; })) return nullptr;
        harness.StepFrames(2);
        return grid();
    }
    // Counts over the same tiles as CardTiles, active and not the pack tile, so equal results mean
    // that all the cards are turned.
    static int Flipped(const ContestCardsTableView& grid) {
        int flipped = 0;
        for (const auto& tile : grid.tiles())
            if (tile && tile->gameObject().activeSelf() && !tile->Item.isDummy) flipped += tile->isFlipped ? 1 : 0;
        return flipped;
    }
    static int CardTiles(const ContestCardsTableView& grid) {
        int cards = 0;
        for (const auto& tile : grid.tiles()) cards += tile && tile->gameObject().activeSelf() && !tile->Item.isDummy ? 1 : 0;
        return cards;
    }
};

TEST_F(GridFlipTest, ASidewaysSwipeTurnsEveryCardTileAndAnUpwardDragNone) {
    ASSERT_TRUE(started);
    ContestCardsTableView* grid = OpenGrid();
    ASSERT_NE(grid, nullptr);
    // Without a card tile, the comparison of Flipped with CardTiles would hold at zero and prove
    // nothing.
    ASSERT_GT(CardTiles(*grid), 0);
    const std::string path = grid->gameObject().Path();
    // Long enough for a swipe, but straight up, 90 degrees from sideways.
    ASSERT_TRUE(harness.Drag(path, {0, 150}, 0.3f));
    harness.StepSeconds(0.5);
    EXPECT_EQ(Flipped(*grid), 0);
    EXPECT_TRUE(grid->isFront);

    // About 7.6 degrees off the horizontal and 151 long, so it is within both limits.
    ASSERT_TRUE(harness.Drag(path, {-150, 20}, 0.3f));
    harness.StepSeconds(0.5);
    EXPECT_FALSE(grid->isFront);
    EXPECT_EQ(Flipped(*grid), CardTiles(*grid));
    const ContestCardTile& tile = *grid->tiles()[1];
    EXPECT_TRUE(tile.backView->activeSelf());
    EXPECT_FALSE(tile.cardView->activeSelf());
    EXPECT_NE(tile.statsText->text().find("SPEED"), std::string::npos);
    EXPECT_FALSE(grid->tiles()[0]->backView->activeSelf());  // the BUY PACK tile has no back

    ASSERT_TRUE(harness.Drag(path, {200, 0}, 0.3f));
    harness.StepSeconds(0.5);
    EXPECT_TRUE(grid->isFront);
    EXPECT_EQ(Flipped(*grid), 0);
}

// The movable picture over the card area, while one flies.
engine::GameObject* Flying(const ContestTeamCreation& builder) {
    // Null both without a card area and with no picture in it; the test below takes null as
    // landed.
    engine::GameObject* area = builder.CardArea();
    return area ? area->FindChild("MovableObject") : nullptr;
}

TEST_F(GridFlipTest, APickedCardFliesToItsSlotAndBackToTheGrid) {
    ASSERT_TRUE(started);
    ContestCardsTableView* grid = OpenGrid();
    ASSERT_NE(grid, nullptr);
    ContestTeamCreation& builder = *Find<ContestTeamCreation>();
    ContestCardCell& slot = *builder.slotTiles[0];
    ContestCardTile& tile = *grid->tiles()[1];
    tile.TapAction();
    // Bound at once; the picture stays hidden until it has flown in.
    ASSERT_TRUE(slot.isCardLoaded);
    EXPECT_FALSE(slot.picture->gameObject().activeSelf());
    // The flight to the slot need not start in the frame of the tap, so it is waited for, unlike
    // the flight back.
    ASSERT_TRUE(Until([&] { return Flying(builder) != nullptr; }));
    // Seen a frame or two into its flight: still near the grid tile, far from the slot.
    auto distance = [](engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    const engine::Vector3 start = Flying(builder)->transform().position();
    EXPECT_LT(distance(start, tile.gameObject().transform().position()), distance(start, slot.gameObject().transform().position()));
    EXPECT_FALSE(slot.picture->gameObject().activeSelf());
    // Half a second outlasts the flight: the moving object is gone and the slot shows its own
    // picture.
    harness.StepSeconds(0.5);
    EXPECT_EQ(Flying(builder), nullptr);
    EXPECT_TRUE(slot.picture->gameObject().activeSelf());

    slot.TapAction();
    EXPECT_FALSE(slot.isCardLoaded);
    ASSERT_NE(Flying(builder), nullptr);  // the picture it had flies back at once
    harness.StepSeconds(0.5);
    EXPECT_EQ(Flying(builder), nullptr);
    EXPECT_EQ(builder.TotalPlayerSelected, 0);
}

}  // namespace
}  // namespace game::testing
