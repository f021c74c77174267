/*
 * Shows collections and groups as tiles, each kind in a pair of grids that take turns. A new list
 * is filled into the waiting grid, which is parked at hideValue; after a short delay it slides to
 * 0 while the other slides out to -hideValue. The flags isHideCollection and isHideSubCollection
 * name the grid for the next list and flip at the swap, so code that wants the grid on screen
 * reads them the other way round. The view also flips the tiles' progress display, searches
 * collections by name and passes unlock checks to the group tiles.
 */
#include "src/collection/groups/CollectionView.h"

#include "src/collection/groups/CollectionCell.h"
#include "src/collection/groups/CollectionGroupCell.h"
#include "src/collection/groups/NameSearch.h"

#include "engine/anim/Tweens.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Both parameters are taken by value on purpose: they live in the coroutine's frame, while a
// reference to the caller's lambda would dangle after the first suspension.
engine::Task After(float seconds, std::function<void()> run) {
    co_await engine::Seconds{seconds};
    run();
}

void ClearChildren(engine::RectTransform* content) {
    if (!content) return;
    // Switched off first: the old tiles stay children until the end of the frame.
    for (const auto& child : content->gameObject().children()) {
        child->SetActive(false);
        engine::Destroy(*child);
    }
}

}  // namespace

void CollectionView::Awake() {
    if (noCollectionObject) noCollectionObject->SetActive(false);
    if (noSubCollection) noSubCollection->SetActive(false);
}

void CollectionView::OnDisable() {
    searchedItems.reset();
    // items falls back to the last full list given to SetDataForCollection.
    items = allItems;
}

void CollectionView::Update() {
    toggletime -= engine::World::Current().clock().deltaTime;
    if (toggletime >= 0) return;
    togglevalue = !togglevalue;
    // Raised from one timer, so all listening tiles flip together between fraction and percent.
    GroupToggleAction.Raise(togglevalue);
    toggletime = 3;
}

bool CollectionView::IsCollectionGridMoving() const {
    if (!collectiontTabViews) return false;
    auto* scroll = collectiontTabViews->GetComponentInChildren<engine::ScrollRect>(true);
    // Measures speed, not direction: a velocity of (-2, 1) gives about 2.24 and counts as moving,
    // while a slow drift of 2 or less does not.
    return scroll && std::hypot(scroll->velocity().x, scroll->velocity().y) > 2;
}

void CollectionView::FillCollections(engine::RectTransform* content, const std::vector<NewCollection>& list) {
    ClearChildren(content);
    if (!content) return;
    for (std::size_t i = 0; i < list.size(); ++i) {
        engine::GameObject* tile = engine::Resources::Instantiate(COLLECTION_CELL_PATH, &content->gameObject());
        // The index is the tile's place in the list given here, so during a search it counts
        // matches, not places in items.
        if (auto* cell = tile ? tile->GetComponent<CollectionCell>() : nullptr) cell->Load(list[i], static_cast<int>(i));
    }
}

void CollectionView::FillGroups(engine::RectTransform* content, const std::vector<NewGroup>& list) {
    ClearChildren(content);
    if (!content) return;
    for (const NewGroup& group : list) {
        engine::GameObject* tile = engine::Resources::Instantiate(CollectionGroupCell::TEMPLATE_PATH, &content->gameObject());
        auto* cell = tile ? tile->GetComponent<CollectionGroupCell>() : nullptr;
        if (!cell) continue;
        // Set before Load, because the cell's unlock methods return at once while it has no view.
        cell->m_CollectionView = this;
        cell->Load(group);
    }
}

// Moves the holder to x at the height of keepYOf, or at its own height if that is null. Both grids
// of a pair are placed by the same holder, so they slide along one line.
void CollectionView::PlaceAt(engine::GameObject* holder, float x, const engine::GameObject* keepYOf) {
    if (!holder) return;
    const float y = keepYOf ? keepYOf->transform().localPosition().y : holder->transform().localPosition().y;
    holder->transform().SetLocalPosition({x, y, 0});
}

void CollectionView::Slide(engine::GameObject* holder, float x, float seconds) {
    if (!holder) return;
    // Starts from the current position so that only x is animated.
    engine::Vector3 to = holder->transform().localPosition();
    to.x = x;
    engine::Tweens::MoveLocal(holder->transform(), to, seconds);
}

void CollectionView::SetDataForCollection(const std::vector<NewCollection>& list) {
    // An empty list is ignored and the tiles on screen stay.
    if (list.empty()) return;
    items = list;
    if (noCollectionObject) noCollectionObject->SetActive(false);
    // Fills and places the waiting grid. The flag must not change until EnableCollectionTableView
    // has read it, or the wrong grid would slide in.
    FillCollections(isHideCollection ? hideCollectionContent.get() : collectionContent.get(), items);
    PlaceAt(isHideCollection ? m_HideCollectionTabViews.get() : collectiontTabViews.get(), hideValue,
            collectiontTabViews.get());
    viewLoaded = true;
    allItems = items;
    engine::StartCoroutine(*this, After(0.2f, [this] { EnableCollectionTableView(); }));
}

// Swaps the collection grids. With the flag false, collectiontTabViews comes in and
// m_HideCollectionTabViews goes out; the flag then becomes true and the next list goes to the
// latter. Both pointers are taken before the flip for that reason.
void CollectionView::EnableCollectionTableView() {
    engine::GameObject* in = isHideCollection ? m_HideCollectionTabViews.get() : collectiontTabViews.get();
    engine::GameObject* out = isHideCollection ? collectiontTabViews.get() : m_HideCollectionTabViews.get();
    if (in) in->SetActive(true);
    if (out) out->SetActive(false);
    isHideCollection = !isHideCollection;
    Slide(out, -hideValue, _duration);
    Slide(in, 0, _duration);
    // The empty notice waits for the slide to end, so it does not appear over moving tiles.
    engine::StartCoroutine(*this, After(_duration, [this] {
        if (noCollectionObject) noCollectionObject->SetActive(items.empty());
    }));
}

// Switches off only the waiting grid: a true flag means collectiontTabViews is the one on screen,
// and it stays active.
void CollectionView::DisableCollectionTableView() {
    if (collectiontTabViews) collectiontTabViews->SetActive(isHideCollection);
    if (m_HideCollectionTabViews) m_HideCollectionTabViews->SetActive(!isHideCollection);
}

void CollectionView::SetDataForGroup(const std::vector<NewGroup>& list, bool isDelay) {
    delay = isDelay ? 0.8f : 0.3f;
    // Stored before the tiles are made, because a tile's FindGroupsToUnlock reads groupItems from
    // the view. An empty list is accepted here, unlike for collections, and ends in the
    // noSubCollection notice.
    groupItems = list;
    if (noSubCollection) noSubCollection->SetActive(false);
    FillGroups(isHideSubCollection ? hideGroupContent.get() : groupContent.get(), groupItems);
    viewLoaded = true;
    PlaceAt(isHideSubCollection ? m_HideGroupTabViews.get() : groupTabViews.get(), hideValue, groupTabViews.get());
    engine::StartCoroutine(*this, After(delay, [this] { EnableGroupTableView(); }));
}

void CollectionView::EnableGroupTableView() {
    if (groupTabViews) groupTabViews->SetActive(true);
    // A set isLoded keeps this grid off for one swap. If it is the incoming grid, the SetActive
    // below turns it on again.
    if (m_HideGroupTabViews) m_HideGroupTabViews->SetActive(!isLoded);
    isLoded = false;
    engine::GameObject* in = isHideSubCollection ? m_HideGroupTabViews.get() : groupTabViews.get();
    engine::GameObject* out = isHideSubCollection ? groupTabViews.get() : m_HideGroupTabViews.get();
    if (in) in->SetActive(true);
    isHideSubCollection = !isHideSubCollection;
    // The outgoing grid is not switched off here, so it stays visible while it slides away.
    Slide(out, -hideValue, _duration);
    Slide(in, 0, _duration);
    engine::StartCoroutine(*this, After(_duration, [this] {
        if (noSubCollection) noSubCollection->SetActive(groupItems.empty());
    }));
}

std::vector<CollectionGroupCell*> CollectionView::GroupTilesOnScreen() const {
    std::vector<CollectionGroupCell*> tiles;
    // The flag names the grid the next list goes to: the other one is on screen.
    engine::RectTransform* content = isHideSubCollection ? groupContent.get() : hideGroupContent.get();
    if (!content) return tiles;
    // The activeSelf test leaves out tiles that ClearChildren has switched off but that are still
    // children this frame.
    for (const auto& child : content->gameObject().children())
        if (auto* cell = child->GetComponent<CollectionGroupCell>(); cell && child->activeSelf()) tiles.push_back(cell);
    return tiles;
}

// Asks the rule about each visible tile and sends one request per match. Repeats are harmless:
// unlockGate drops a second request for a group whose reply is still due.
void CollectionView::CheckForUnlockSubCollection(int percent, const std::string& groupId) {
    for (CollectionGroupCell* tile : GroupTilesOnScreen())
        if (tile->Item && UnlocksOnReturn(*tile->Item, percent, groupId)) tile->UnlockSubCollection();
}

// The same walk with the inventory's rule.
void CollectionView::UnlockFromInventory(int percent, const std::string& groupId) {
    for (CollectionGroupCell* tile : GroupTilesOnScreen())
        if (tile->Item && UnlocksFromInventory(*tile->Item, percent, groupId)) tile->UnlockSubCollection();
}

void CollectionView::OnSearchEnter(const std::string& value) {
    // Before the first list there is nothing to search, and the flag does not yet name a grid on
    // screen.
    if (!viewLoaded) return;
    const std::string word = SearchWord(value);
    // The grid on screen, so the choice is the reverse of the one in SetDataForCollection. Results
    // replace its tiles in place, without a slide.
    engine::RectTransform* content = isHideCollection ? collectionContent.get() : hideCollectionContent.get();
    if (!word.empty()) {
        std::vector<NewCollection> found;
        // Searches the full items, not the last matches, so a changed or shorter word can bring
        // tiles back.
        for (const NewCollection& c : items)
            if (NameMatches(c.collection_name, word)) found.push_back(c);
        if (noCollectionObject) noCollectionObject->SetActive(false);
        if (noMatchFound) noMatchFound->SetActive(found.empty());
        FillCollections(content, found);
        // Moved last, since the notice and the tiles above still read found.
        searchedItems = std::move(found);
        return;
    }
    if (noMatchFound) noMatchFound->SetActive(false);
    if (!items.empty()) FillCollections(content, items);
    if (noCollectionObject) noCollectionObject->SetActive(items.empty());
    searchedItems.reset();
}

}  // namespace game
