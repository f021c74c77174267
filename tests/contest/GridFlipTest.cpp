/*
 * Covers turning the cards of the contest grid over by swiping, first as arithmetic on a drag's
 * offset and then on the running screen. OpenGrid brings up the builder for a contest made by hand
 * and waits until its card list is filled. The screen test then drags left and right across the
 * same grid, and reads the grid's isFront flag together with the tiles' own flip state, which have
 * to agree. Each drag starts from the side the last one left showing.
 */
#include "contest/ContestScreenFixture.h"

#include "src/contest/ContestScreens.h"
#include "src/contest/builder/ContestTeamCreation.h"
#include "src/contest/grid/ContestCardTile.h"
#include "src/contest/grid/ContestCardsTableView.h"
#include "src/contest/grid/FlipSwipe.h"

#include "engine/device/Preferences.h"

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
    // Some cases sit close to the angle limit: 22.4 degrees passes and 23 fails at length 120,
    // while 158 passes and 157 fails because they are 22 and 23 short of 180.
    const Case cases[] = {
        {150, 10, true},   {150, 170, true},  {150, 350, true},  {150, 190, true},  {120, 22.4f, true},
        {120, 337.6f, true}, {150, 45, false}, {80, 0, false},    {150, 90, false},  {120, 23, false},
        {300, 200, true},  {300, 203, false}, {300, 157, false}, {300, 158, true},
    };
    for (const Case& c : cases) {
        const double rad = c.degrees * std::numbers::pi / 180;
        // Flips takes an offset, not an angle, so each case is turned into one: 150 at 170 degrees
        // gives about -147.7 and 26.
        const auto dx = static_cast<float>(c.distance * std::cos(rad));
        const auto dy = static_cast<float>(c.distance * std::sin(rad));
        EXPECT_EQ(FlipSwipe::Flips(dx, dy), c.flips) << c.distance << " at " << c.degrees;
    }
}

class GridFlipTest : public ContestScreenTest {
protected:
    // Null means a wait ran out, and the caller has to stop there.
    ContestCardsTableView* OpenGrid() {
        engine::Preferences::Instance().SetInt("contest_tutorial_completed", 1);
        // The builder goes over the hub once its list is in.
        if (!Until([&] { return Find<MultiContestManager>() && !Find<MultiContestManager>()->contests().empty(); })) return nullptr;
        ContestData contest;
        contest.contest_id = "free-week";
        contest.entry_mode = "FREE";
        contest.total_multiplier = 100;
        // Milliseconds since the epoch plus 3600'000, which is one hour, so the freeze time lies
        // ahead when the builder opens.
        contest.freez_time = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch()).count() + 3600'000;
        ContestScreens::OpenBuilder(contest, std::nullopt);
        auto grid = [this] {
            auto* builder = Find<ContestTeamCreation>();
            return builder ? builder->grid.get() : nullptr;
        };
        // Entry 0 is the pack tile, so a size above 1 means that at least one card has loaded.
        if (!Until([&] { return grid() && grid()->list().userCards().size() > 1; })) return nullptr;
        harness.StepFrames(2);
        return grid();
    }
    // Inactive tiles are left out here and in CardTiles alike, or the two counts could not be
    // compared.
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
    ASSERT_GT(CardTiles(*grid), 0);
    const std::string path = grid->gameObject().Path();
    ASSERT_TRUE(harness.Drag(path, {0, 150}, 0.3f));
    harness.StepSeconds(0.5);
    EXPECT_EQ(Flipped(*grid), 0);
    EXPECT_TRUE(grid->isFront);

    // 20 up against 150 across is about 7.6 degrees, inside the 22.5 allowed.
    ASSERT_TRUE(harness.Drag(path, {-150, 20}, 0.3f));
    harness.StepSeconds(0.5);
    EXPECT_FALSE(grid->isFront);
    EXPECT_EQ(Flipped(*grid), CardTiles(*grid));
    const ContestCardTile& tile = *grid->tiles()[1];
    // A turned tile swaps its two views, so just one of them is active.
    EXPECT_TRUE(tile.backView->activeSelf());
    EXPECT_FALSE(tile.cardView->activeSelf());
    EXPECT_NE(tile.statsText->text().find("SPEED"), std::string::npos);
    EXPECT_FALSE(grid->tiles()[0]->backView->activeSelf());  // the BUY PACK tile has no back

    ASSERT_TRUE(harness.Drag(path, {200, 0}, 0.3f));
    harness.StepSeconds(0.5);
    EXPECT_TRUE(grid->isFront);
    EXPECT_EQ(Flipped(*grid), 0);
}

}  // namespace
}  // namespace game::testing
