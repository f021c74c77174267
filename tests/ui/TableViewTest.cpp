/*
 * Checks a table that keeps cells just for the rows in view and takes them from a pool, as a list
 * and as a grid. Wake installs the callbacks: the table asks for its row count through one, and
 * the others log the rows shown and count the cells hidden. A test changes rows or moves the
 * content by hand, then calls Reload, Refresh or LoadMore, and compares the visible range with the
 * cells that exist. UniformSpacer, the range arithmetic, is also tested alone, without a scene.
 */
#include "TableFixture.h"

#include "src/ui/TableViewHelpers.h"

#include <gmock/gmock.h>

#include <unordered_set>

namespace {

using game::Point;
using game::TableViewHelpers::EMPTY_RANGE;
using game::TableViewHelpers::UniformSpacer;

class TableViewTest : public uitest::TableTest<game::TableView> {};

TEST_F(TableViewTest, ListShowsOnlyVisibleRowsAndRebindsOnlyNewOnes) {
    Wake(1000);
    table->Reload();
    EXPECT_EQ(table->visibleRange(), Point(0, 5));  // 500 units of 100-unit rows, the last one touching
    EXPECT_EQ(Existing(), 6);
    EXPECT_EQ(Content().size().y, 100000);
    EXPECT_EQ(PositionOf(3), engine::Vector2(0, -300));
    EXPECT_EQ(CellAt(3)->rectTransform().size(), engine::Vector2(300, 100));

    shown.clear();
    Content().SetAnchoredPosition({0, 250});
    table->Refresh();
    // The view now spans 250 to 750, touching rows 2 to 7. Rows 0 and 1 go back and 6 and 7 are
    // bound, so six cells still suffice.
    EXPECT_EQ(table->visibleRange(), Point(2, 7));
    EXPECT_THAT(shown, testing::ElementsAre(6, 7));
    EXPECT_EQ(hidden, 2);
    EXPECT_EQ(Existing(), 6);

    // Content pulled past the start still starts at row 0.
    Content().SetAnchoredPosition({0, -80});
    table->Refresh();
    EXPECT_EQ(table->visibleRange().x, 0);
}

TEST_F(TableViewTest, ZeroRowsShowNothing) {
    Wake(0);
    table->Reload();
    EXPECT_EQ(table->visibleRange(), EMPTY_RANGE);
    EXPECT_EQ(Existing(), 0);
    EXPECT_EQ(Content().size().y, 0);
    // Again as a grid, where the height comes from a number of lines: no cells must give no line.
    table->isGridLayOutRequired = true;
    table->fixedCol = 3;
    table->Reload();
    EXPECT_EQ(Content().size().y, 0);
    EXPECT_EQ(table->visibleRange(), EMPTY_RANGE);
}

TEST_F(TableViewTest, ZeroCellSizesAreRefused) {
    Wake(50);
    table->Reload();
    ASSERT_EQ(Existing(), 6);
    struct Case {
        bool grid;
        int width, height;
    };
    // Six cells exist before the first case alone. No Reload with usable sizes runs in between, so
    // the later cases check that nothing brings cells back.
    for (const Case c : {Case{false, 0, 100}, Case{true, 100, 0}, Case{true, -5, 100}}) {
        table->isGridLayOutRequired = c.grid;
        table->fixedCol = 3;
        table->cellWidth = c.width;
        table->cellHeight = c.height;
        table->Reload();
        EXPECT_EQ(Existing(), 0) << c.width << "x" << c.height;
        Content().SetAnchoredPosition({0, 120});
        table->Refresh();
        table->LoadMore();
        EXPECT_EQ(Existing(), 0);
    }
}

TEST_F(TableViewTest, PoolThatKeepsNothingIsRefused) {
    Wake(50);
    table->Reload();
    pooler->maxCount = 0;
    rows = 5;
    table->Reload();  // nothing changes
    EXPECT_EQ(Existing(), 6);
    // Still 50 rows of 100. Five rows would give 500, so the reload was turned down before it
    // touched the content.
    EXPECT_EQ(Content().size().y, 5000);
}

TEST_F(TableViewTest, ReloadScrollsToStartLoadMoreKeepsPositionAndCells) {
    Wake(20);
    table->Reload();
    Content().SetAnchoredPosition({0, 600});
    table->Refresh();
    // At offset 600 the view of 500 ends at 1100, and row 11, which begins there, counts as
    // visible.
    EXPECT_EQ(table->visibleRange(), Point(6, 11));

    shown.clear();
    // The table learns the new count through the callback, so rows has to change before the call.
    rows = 40;
    table->LoadMore();
    EXPECT_EQ(Content().anchoredPosition(), engine::Vector2(0, 600));
    EXPECT_EQ(Content().size().y, 4000);
    EXPECT_TRUE(shown.empty());  // rows already shown are not bound again

    // Fewer rows than shown: the rows past the end go back.
    rows = 8;
    table->LoadMore();
    // The view still begins at row 6, and of eight rows that leaves 6 and 7.
    EXPECT_EQ(table->visibleRange(), Point(6, 7));
    EXPECT_EQ(Existing(), 2);

    table->Reload();
    EXPECT_EQ(Content().anchoredPosition(), engine::Vector2(0, 0));
    EXPECT_EQ(table->visibleRange(), Point(0, 5));
}

TEST_F(TableViewTest, GridPlacesCellsByLine) {
    table->isGridLayOutRequired = true;
    table->fixedRow = 0;
    table->fixedCol = 4;
    table->cellWidth = 75;
    table->cellHeight = 120;
    Wake(10);
    table->Reload();
    // Ten cells at four a line need three lines of 120. They fit into the 500 of the list, so the
    // whole grid is visible.
    EXPECT_EQ(Content().size().y, 360);  // three lines
    EXPECT_EQ(table->visibleRange(), Point(0, 9));
    EXPECT_EQ(CornerOf(5), engine::Vector2(75, -120));
    EXPECT_EQ(CornerOf(8), engine::Vector2(0, -240));

    table->fixedRow = 2;  // both set: fixedRow wins
    table->Reload();
    EXPECT_EQ(CornerOf(3), engine::Vector2(75, -120));
}

TEST(UniformSpacerTest, VisibleRanges) {
    struct Case {
        UniformSpacer spacer;
        int start, end;
        Point range;
    };
    const Case cases[] = {
        {UniformSpacer::Grid(100, 100, 7, 3, true), 0, 50, {0, 3}},      // one cell past the first line
        {UniformSpacer::Grid(100, 100, 7, 3, true), 150, 250, {3, 6}},   // never past the last cell
        {UniformSpacer::Grid(100, 100, 7, 3, true), -120, 50, {0, 3}},   // pulled past the start
        {UniformSpacer::Grid(50, 100, 7, 3, false), 60, 120, {3, 6}},    // horizontal: lines of width W
        {UniformSpacer::Grid(100, 100, 7, 0, true), 150, 320, {1, 3}},   // F of 0: by cell
        {UniformSpacer::List(100, 10), 250, 640, {2, 6}},
        {UniformSpacer::List(100, 0), 0, 500, EMPTY_RANGE},
        {UniformSpacer::List(0, 10), 0, 500, EMPTY_RANGE},               // no division by a zero size
        {UniformSpacer::Grid(100, 0, 10, 3, true), 0, 500, EMPTY_RANGE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.spacer.GetVisibleCellRange(c.start, c.end), c.range) << c.start << ".." << c.end;
}

TEST_F(TableViewTest, InsertAndRemoveSlideRowsIntoPlace) {
    Wake(10);
    table->Reload();
    // Pointers are kept to show that a shifted row keeps its own cell under a new index and is not
    // bound to another.
    auto* second = CellAt(1);
    auto* last = CellAt(5);
    rows = 11;
    table->InsertCell(1);
    EXPECT_EQ(CellAt(2), second);
    EXPECT_EQ(CellAt(2)->rectTransform().anchoredPosition(), engine::Vector2(0, -100));  // pinned where it stood
    // Once from the first Reload and once from the insertion.
    EXPECT_THAT(shown, testing::Contains(1).Times(2));  // the new row 1 is bound
    // One second, for the slide to end; until then the cells are on their way and their positions
    // prove nothing.
    Frame(60);
    EXPECT_EQ(PositionOf(2), engine::Vector2(0, -200));
    EXPECT_EQ(PositionOf(1), engine::Vector2(0, -100));
    EXPECT_EQ(table->visibleRange(), Point(0, 5));
    EXPECT_FALSE(last->gameObject().activeSelf());  // shifted out of view, back in the pool
    EXPECT_EQ(Existing(), 6);

    auto* third = CellAt(2);
    rows = 10;
    table->RemoveCells(std::unordered_set<int>{0, 1});
    // With rows 0 and 1 gone, the cell of row 2 moves up to index 0 as the same object.
    EXPECT_EQ(CellAt(0), third);
    Frame(60);
    EXPECT_EQ(PositionOf(0), engine::Vector2(0, 0));
    EXPECT_EQ(PositionOf(5), engine::Vector2(0, -500));
    EXPECT_EQ(Existing(), 6);
    EXPECT_EQ(Content().size().y, 900);
}

TEST_F(TableViewTest, PinKeepsFirstOffsetAndShiftNeedsPin) {
    Wake(3);
    table->Reload();
    auto* cell = CellAt(0);
    EXPECT_EQ(cell->Shift({0, -300}), nullptr);  // not pinned: no move
    EXPECT_EQ(PositionOf(0), engine::Vector2(0, 0));
    cell->Pin({0, -40});
    // The second Pin is ignored: the cell stays at -40, so a repeated pin cannot move it before
    // its shift.
    cell->Pin({0, -90});
    EXPECT_EQ(PositionOf(0), engine::Vector2(0, -40));
    EXPECT_NE(cell->Shift({0, -300}), nullptr);
    Frame(40);
    EXPECT_EQ(PositionOf(0), engine::Vector2(0, -300));
}

TEST_F(TableViewTest, DownLoadSpriteThroughTheDiskCache) {
    Wake(0);
    table->placeHolder = std::make_shared<engine::Sprite>();
    // The folder the fixture's Cache writes to, which is why c.png is found below without a
    // request.
    const std::string dir = scratch.File("TBImages");
    std::vector<std::shared_ptr<engine::Sprite>> got;
    auto handler = [&got](std::shared_ptr<engine::Sprite> sprite) { got.push_back(std::move(sprite)); };

    Cache("c.png", uitest::SolidPng(5, 3, '\x10'));
    table->DownLoadSprite("https://cdn.example/c.png", dir, "c.png", handler);
    Settle();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->name, "c.png");
    // The sprite covers the whole picture of 5 by 3.
    EXPECT_EQ(got[0]->rect, (engine::Rect{0, 0, 5, 3}));
    EXPECT_TRUE(http->Requests().empty());

    http->Script(engine::HttpMethod::Get, "https://cdn.example/gone.png", Reply("x", 404));
    http->Script(engine::HttpMethod::Get, "https://cdn.example/new.png", Reply(uitest::SolidPng(2, 4, '\x20')));
    table->DownLoadSprite("https://cdn.example/gone.png", dir, "gone.png", handler);
    table->DownLoadSprite("https://cdn.example/new.png", dir, "new.png", handler);
    // Asked for last but answered first: an empty URL calls the handler with null before
    // DownLoadSprite returns, while the two downloads still need frames.
    table->DownLoadSprite("", dir, "none.png", handler);
    Frame(5);
    Settle();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[1], nullptr);  // empty URL, at once
    // The downloads end in either order: the failed one gives the placeholder.
    EXPECT_THAT(got, testing::Contains(table->placeHolder));
    EXPECT_THAT(got, testing::Contains(testing::Pointee(testing::Field(&engine::Sprite::name, "new.png"))));
    // The body of a failed reply is not stored, so the placeholder is not backed by a file.
    EXPECT_FALSE(std::filesystem::exists(CacheFile("gone.png")));
    EXPECT_TRUE(std::filesystem::exists(CacheFile("new.png")));
}

}  // namespace
