/*
 * Tests a grid that shows an owner's list in three columns and asks for the next page as the end
 * comes near. The fixture supplies the grid's callbacks: one finds the list, one records each
 * bound item and one records where a fetch was triggered. Tests fill the list, scroll the content
 * by hand and compare the recorded ids. The last test follows an image load whose cell has moved
 * on.
 */
#include "TableFixture.h"

#include "src/ui/OwnGrid.h"

#include "engine/ui/RawImage.h"

#include <gmock/gmock.h>

namespace {

struct Item {
    int id = 0;
    std::string image;
};

// The owner screen: its list and the next-page fetch.
class Owner : public engine::Behaviour {
public:
    std::vector<Item> items;
};

using Grid = game::OwnGrid<Item>;

class OwnGridTest : public uitest::TableTest<game::TableView> {
protected:
    OwnGridTest() : uitest::TableTest<game::TableView>(true, {300, 200}) {
        table->fixedCol = 3;
        grid = &scroll->gameObject().AddComponent<Grid>();
        owner = &builder.Object("Owner").AddComponent<Owner>();
        grid->adataObject = engine::Ref<engine::Object>(owner);
        // Holds a checked reference, so it yields null once the owner is destroyed instead of a
        // pointer into freed memory.
        grid->ownerList = [o = engine::Ref<Owner>(owner)]() { return o ? &o->items : nullptr; };
        grid->bindItem = [this](game::TableViewCell&, Item& item, int) { bound.push_back(item.id); };
        // Stores the id bound last, which is the item that triggered the fetch, or -1 if nothing
        // was bound yet.
        grid->fetchNextPage = [this] { fetchedAt.push_back(bound.empty() ? -1 : bound.back()); };
    }
    // Ids equal list positions, so a bound id can be read as an index. The list is filled before
    // the table wakes.
    void Start(int count) {
        for (int i = 0; i < count; ++i) owner->items.push_back({i, ""});
        scroll->gameObject().SetActive(true);
        grid->Refresh(false, false);
    }
    // Scrolls so that lines 4 to 6 (items 12 to 21) are in view, moving toward the end.
    void ScrollDown(float velocityY) {
        // Set before the refresh, because binding during the refresh reads the velocity to decide
        // on a fetch.
        scroll->SetVelocity({0, velocityY});
        Content().SetAnchoredPosition({0, 400});
        table->Refresh();
    }

    Grid* grid = nullptr;
    Owner* owner = nullptr;
    std::vector<int> bound;
    std::vector<int> fetchedAt;
};

TEST_F(OwnGridTest, FetchesWhenItemCountMinusKIsBound) {
    struct Case {
        bool velocityRequired;
        float velocity;
        std::vector<int> fetchedAt;
    };
    // With 30 items the trigger is item 18, 12 before the end. When velocity is required only a
    // positive one counts, so 0 and -50 fetch nothing; without the requirement standing still is
    // enough.
    const Case cases[] = {{true, 50, {18}}, {true, 0, {}}, {true, -50, {}}, {false, 0, {18}}};
    for (const auto& c : cases) {
        grid->velocityRequired = c.velocityRequired;
        fetchedAt.clear();
        if (owner->items.empty()) Start(30);
        else {
            // Back at the top item 18 is out of view, so the next scroll has to bind it again.
            Content().SetAnchoredPosition({0, 0});
            table->Refresh();
        }
        EXPECT_TRUE(fetchedAt.empty());  // items 0 to 9 in view
        ScrollDown(c.velocity);
        EXPECT_THAT(bound, testing::Contains(18));
        EXPECT_EQ(fetchedAt, c.fetchedAt) << c.velocity;
    }
}

// Eight items are fewer than the 12 held back, so the usual trigger would fall below zero. The
// short-list rule uses the last item, 7, instead.
TEST_F(OwnGridTest, ShortListFetchesAtItsLastItem) {
    grid->shortListRule = true;
    Start(8);
    EXPECT_EQ(fetchedAt, std::vector<int>{7});
}

TEST_F(OwnGridTest, GoneOwnerDoesNotPage) {
    // Turned off so that the missing owner is the only thing that can hold back the fetch.
    grid->velocityRequired = false;
    Start(30);
    engine::Destroy(owner->gameObject());
    Frame();
    ScrollDown(50);
    EXPECT_TRUE(fetchedAt.empty());
}

TEST_F(OwnGridTest, AppendedPageIsShownAfterRefresh) {
    grid->velocityRequired = false;
    Start(30);
    for (int i = 30; i < 60; ++i) owner->items.push_back({i, ""});
    // The grid keeps its own count beside the owner's list, so it has to be raised from 30 to 60
    // before the refresh.
    grid->Data().Count = static_cast<int>(owner->items.size());
    grid->Refresh(false, true);
    Content().SetAnchoredPosition({0, 1900});
    table->Refresh();
    EXPECT_THAT(bound, testing::Contains(59));
    EXPECT_EQ(grid->GetItemsCount(), 60);
}

TEST_F(OwnGridTest, ImageCompletionForReusedCellKeepsLoadingMark) {
    grid->imageCheck = Grid::ImageCheck::StillValid;
    grid->imageUrl = [](const Item& item) { return item.image; };
    Cache("a.png", uitest::SolidPng(1, 1, '\x01'));
    auto* front = cellTemplate.FindChild("Views/Front");
    // Added to the template before the table wakes, so that the cells made from it have them too.
    front->AddComponent<engine::RawImage>();
    front->AddComponent<game::RemoteImageBehaviour>();
    Start(0);
    owner->items = {{0, "https://cdn.example/a.png"}};
    grid->BuildData();
    grid->Refresh(false, false);
    auto* mark = CellAt(0)->gameObject().FindChild("Views/LoadingProgressImage");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->activeSelf());
    // The image is read by a worker, so the mark goes only after the result has come back to the
    // main thread.
    Settle();
    EXPECT_FALSE(mark->activeSelf());  // still the same item: the mark goes

    // The list is replaced while the image reads: the completion no longer belongs to the cell.
    owner->items = {{0, "https://cdn.example/a.png"}};
    grid->BuildData();
    grid->Refresh(false, false);
    // Changed after the cell was bound and before the read completes. The result for a.png then no
    // longer matches what the item asks for, so it must not clear the mark.
    owner->items[0].image = "https://cdn.example/b.png";
    Settle();
    EXPECT_TRUE(CellAt(0)->gameObject().FindChild("Views/LoadingProgressImage")->activeSelf());
}

}  // namespace
