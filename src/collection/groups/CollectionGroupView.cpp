/*
 * Shows the groups of one collection as rows, filters them by name and flips their progress text
 * on a timer. SetData keeps a sorted copy in items, and a search keeps its matches in
 * searchedItems, which takes precedence while it is set. Both paths go through Fill, which
 * rebuilds the rows and ends in DrawProgress. Rows hold no link to their group: DrawProgress pairs
 * them by position, so the list it picks must be the one last given to Fill.
 */
#include "src/collection/groups/CollectionGroupView.h"

#include "src/collection/groups/GroupProgress.h"
#include "src/collection/groups/NameSearch.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/model/AlbumOrders.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"


namespace game {

void CollectionGroupView::Awake() {
    BaseView::Awake();
    items.reset();
    if (noCollectionObject) noCollectionObject->SetActive(false);
}

void CollectionGroupView::OnDisable() {
    searchedItems.reset();
}

void CollectionGroupView::Update() {
    toggletime -= engine::World::Current().clock().deltaTime;
    if (toggletime >= 0) return;
    togglevalue = !togglevalue;
    // Starts again from the full 5 s, so time overshot by a long frame is dropped and at most one
    // flip happens per frame.
    toggletime = 5;
    DrawProgress();
}

void CollectionGroupView::SetData(const std::vector<CollectionGroup>& list) {
    items = list;
    // Sorts the view's own copy, so the caller's list keeps its order.
    AlbumOrders::SortByCompletion(*items);
    if (collectinoScroll) collectinoScroll->SetActive(true);
    if (noCollectionObject) noCollectionObject->SetActive(items->empty());
    Fill(*items);
    AnalyticsManager::FireActivity("Subcollections");
    AnalyticsManager::FirePage("SubCollections", "");
}

void CollectionGroupView::Fill(const std::vector<CollectionGroup>& rows) {
    if (!tableView) return;
    for (const auto& child : tableView->gameObject().children()) {
        // Destroyed rows can still be children when DrawProgress runs below. Switching them off
        // makes it skip them.
        child->SetActive(false);
        engine::Destroy(*child);
    }
    for (const CollectionGroup& group : rows) {
        engine::GameObject* row = engine::Resources::Instantiate(ROW_PATH, &tableView->gameObject());
        if (!row) continue;
        row->SetName(group._id);
        if (auto* name = row->FindChild("NameText"); name && name->GetComponent<engine::Text>())
            name->GetComponent<engine::Text>()->SetText(group.group_name);
    }
    DrawProgress();
}

void CollectionGroupView::DrawProgress() {
    if (!tableView) return;
    // The last branch is a temporary, so the whole expression yields a copy, which the reference
    // keeps alive to the end of the method.
    const std::vector<CollectionGroup>& rows = searchedItems ? *searchedItems : items ? *items : std::vector<CollectionGroup>{};
    std::size_t i = 0;
    for (const auto& child : tableView->gameObject().children()) {
        // Skipped rows do not advance i. With two old rows switched off and three new ones, the
        // first new row still gets rows[0].
        if (!child->activeSelf()) continue;
        if (i >= rows.size()) break;
        const GroupProgress progress(rows[i].user_group_count, rows[i].group_cards_count);
        ++i;
        if (auto* text = child->FindChild("ProgressText"); text && text->GetComponent<engine::Text>())
            text->GetComponent<engine::Text>()->SetText(togglevalue ? progress.FractionText() : progress.PercentText());
    }
}

void CollectionGroupView::OnSearchEnter(const std::string& value) {
    if (!items) return;
    const std::string word = SearchWord(value);
    if (word.empty()) {
        if (noMatchFound) noMatchFound->SetActive(false);
        // Reset before Fill, because the DrawProgress at its end would otherwise still read the
        // old matches.
        searchedItems.reset();
        Fill(*items);
        if (noCollectionObject) noCollectionObject->SetActive(items->empty());
        return;
    }
    std::vector<CollectionGroup> found;
    for (const CollectionGroup& g : *items)
        if (NameMatches(g.group_name, word)) found.push_back(g);
    if (noCollectionObject) noCollectionObject->SetActive(false);
    if (noMatchFound) noMatchFound->SetActive(found.empty());
    // Stored before Fill for the same reason: the new rows must be paired with the matches, not
    // with items.
    searchedItems = std::move(found);
    Fill(*searchedItems);
}

}  // namespace game
