/*
 * Drives the owned-packs list against scripted HTTP replies and checks paging, the empty state and
 * opening a pack. Open scripts two pages, builds the panel from its template and steps frames
 * until the second page is answered, so a test starts with o1 and o2 loaded and chooses only what
 * the second page says. The tests then call the list or raise a cell's button and read the list's
 * fields, the alert queue and the recorded requests. Replies are scripted ahead of the step that
 * triggers their request.
 */
#include "core/hub/HubFixture.h"

#include "src/core/navigation/SceneHandler.h"
#include "src/store/inventory/InventoryPackItem.h"
#include "src/store/inventory/InventoryPackTableView.h"
#include "src/store/inventory/InventoryPackView.h"
#include "src/store/reveal/StorePackAnimationHandler.h"

#include "engine/resources/Resources.h"

#include <string>

namespace game::testing {
namespace {

// The t value is the paging cursor: 0 asks for the first page, and 20240802 is the
// created_date_time of Pack(2), the last pack on that page.
constexpr char FIRST_PAGE_URL[] = "http://test/coins/v2/user/packs?t=0&l=100";
constexpr char SECOND_PAGE_URL[] = "http://test/coins/v2/user/packs?t=20240802&l=100";
constexpr char OPEN_URL[] = "http://test/coins/v3/user/packs";

// The status is written into the JSON body. packs is spliced in unquoted, so it must itself be
// valid JSON, such as an array or null; count stays 3 whatever is passed.
std::string Page(const std::string& packs, int status = 200) {
    return R"({"status":)" + std::to_string(status) + R"(,"message":"No packs today","timestamp":1700000000,"count":3,"data":)" +
           packs + "}";
}

// Keep n to one digit, because it ends the eight-digit date: Pack(3) gives _id o3, pack_id p3,
// PACK 3 and 20240803.
std::string Pack(int n) {
    const std::string id = std::to_string(n);
    return R"({"_id":"o)" + id + R"(","pack_id":"p)" + id + R"(","pack_name":"PACK )" + id +
           R"(","created_date_time":"2024080)" + id + R"("})";
}

// The album's INVENTORY panel of owned packs, over the fake client.
class InventoryPackTest : public HubTest {
protected:
    // The first page of two packs; the grid asks for the next one as soon as it fills its last cells.
    void Open(const std::string& secondPage) {
        Initialize();
        Reply(engine::HttpMethod::Get, FIRST_PAGE_URL, Page("[" + Pack(1) + "," + Pack(2) + "]"));
        Reply(engine::HttpMethod::Get, SECOND_PAGE_URL, secondPage);
        // The scene's top canvas, where the reveal goes.
        auto& scene = engine::GameObject::Create("SceneHandler").AddComponent<SceneHandler>();
        scene.topCanvas = &engine::GameObject::Create("TopCanvas");
        engine::GameObject& parent = engine::GameObject::Create("Album");
        panel = engine::Resources::Instantiate(InventoryPackView::TEMPLATE_PATH, &parent);
        ASSERT_NE(panel, nullptr);
        list = panel->GetComponentInChildren<InventoryPackTableView>(true);
        ASSERT_NE(list, nullptr);
        // Both conditions are needed: the flag alone can be false before the second request
        // starts, and the count alone is reached while its reply is still on the way. A failed
        // ASSERT here leaves only Open, not the test that called it.
        ASSERT_TRUE(harness.StepUntil([this] { return CountRequests(SECOND_PAGE_URL) == 1 && !list->isFatching; }, 5));
        ASSERT_EQ(list->items.size(), 2u);
    }

    engine::GameObject* panel = nullptr;
    InventoryPackTableView* list = nullptr;
};

TEST_F(InventoryPackTest, ARefusedPageLeavesPagingOpenForTheNextOne) {
    Open(Page("null", 500));
    EXPECT_FALSE(list->isFatching);
    EXPECT_EQ(alerts().GetAlertQueueCount(), 1);  // the refusal's "Warning"
    EXPECT_EQ(list->items.size(), 2u);
    // The cursor must not move on a refusal, or the retry below would skip the page that was never
    // received.
    EXPECT_EQ(list->timestamp, "20240802");
    EXPECT_FALSE(list->noDataText->activeSelf());

    // The next fill near the end asks again, and a good page is appended.
    Reply(engine::HttpMethod::Get, SECOND_PAGE_URL, Page("[" + Pack(3) + "]"));
    // Pack(3) moves the cursor to 20240803, so a follow-up request for that page needs an answer
    // too.
    Reply(engine::HttpMethod::Get, "http://test/coins/v2/user/packs?t=20240803&l=100", Page("[]"));
    list->OnAPICall();
    // The flag is already up before a frame runs.
    EXPECT_TRUE(list->isFatching);
    harness.StepSeconds(1);
    EXPECT_FALSE(list->isFatching);
    ASSERT_EQ(list->items.size(), 3u);
    EXPECT_EQ(list->items[2].pack_name, "PACK 3");
    EXPECT_EQ(list->timestamp, "20240803");
    EXPECT_EQ(CountRequests(SECOND_PAGE_URL), 2);
}

TEST_F(InventoryPackTest, AnEmptyPageChangesNothingButTheFetchingFlag) {
    Open(Page("[]"));
    harness.StepSeconds(1);
    EXPECT_FALSE(list->isFatching);
    EXPECT_EQ(list->items.size(), 2u);
    EXPECT_EQ(list->timestamp, "20240802");
    EXPECT_EQ(CountRequests(SECOND_PAGE_URL), 1);  // not asked again by itself
}

TEST_F(InventoryPackTest, OpeningAPackRevealsItsCardsAndTakesItOutOfTheList) {
    Open(Page("[]"));
    Reply(engine::HttpMethod::Put, OPEN_URL, Page(R"([{"card_id":"c1","card_name":"ONE"}])"));
    // The first cell the grid shows; its OPEN as a tap raises it.
    InventoryPackItem* shown = nullptr;
    // Index and _id together pick the cell bound to the first pack; with no match, shown stays
    // null and the ASSERT stops the test before the dereference.
    for (InventoryPackItem* cell : engine::GameObject::FindObjectsOfType<InventoryPackItem>())
        if (cell->Index == 0 && cell->Item._id == "o1") shown = cell;
    ASSERT_NE(shown, nullptr);
    InventoryPackItem& cell = *shown;
    // The cell's ids come from pack_id (p1), not from the record's _id (o1).
    EXPECT_EQ(cell.pack_ids, (std::vector<std::string>{"p1"}));
    cell.openButton->onClick();
    ASSERT_TRUE(harness.StepUntil([] { return engine::GameObject::FindObjectOfType<StorePackAnimationHandler>(); }, 5));
    ASSERT_EQ(list->items.size(), 1u);
    EXPECT_EQ(list->items[0]._id, "o2");
    cell.openButton->onClick();  // refused while the reveal is on screen
    harness.StepFrames(5);
    int opens = 0;
    for (const auto& request : http->Requests()) opens += request.url == OPEN_URL ? 1 : 0;
    EXPECT_EQ(opens, 1);
}

// Open is not used here, since it asserts two loaded packs and a second request, while an empty
// first page must end the paging at once.
TEST_F(InventoryPackTest, WithoutPacksTheEmptyNoticeShows) {
    Initialize();
    Reply(engine::HttpMethod::Get, FIRST_PAGE_URL, Page("[]"));
    engine::GameObject& parent = engine::GameObject::Create("Album");
    panel = engine::Resources::Instantiate(InventoryPackView::TEMPLATE_PATH, &parent);
    list = panel->GetComponentInChildren<InventoryPackTableView>(true);
    harness.StepSeconds(1);
    EXPECT_TRUE(list->noDataText->activeSelf());
    EXPECT_EQ(CountRequests(SECOND_PAGE_URL), 0);
}

}  // namespace
}  // namespace game::testing
