/*
 * Runs a searchable, paged grid of cards with a filter panel and an album year bar. Awake wires
 * the grid to the view: its rows come from ShownRows and its further pages from CallAPI. SetData
 * receives a first page ready made, whereas a name chosen on the year bar passes through
 * SetSelectedAlbumName to GetCollection, which resets the paging, puts the album into the filter
 * body and calls CallAPI. Keepsafe and showcase events change the matching row in place, found by
 * FindRow.
 */
#include "src/collection/lists/BookmarkView.h"

#include "src/collection/lists/AllCardsYearsScroll.h"
#include "src/collection/CardPanels.h"
#include "src/collection/filter/CommonFilterAndSort.h"
#include "src/collection/lists/ListDragWatch.h"
#include "src/collection/cards/SmallCardCell.h"
#include "src/core/services/CardMarkEvents.h"
#include "src/core/services/Spinner.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

namespace game {

void BookmarkView::Awake() {
    CollectionBookMarkTable* grid = tableView.get();
    if (grid) {
        grid->bookmarkView = this;
        grid->adataObject = this;
        // The grid's callbacks hold a Ref and test it, so a grid that outlives the view gets null
        // rather than a dangling list.
        grid->ownerList = [self = engine::Ref(this)]() { return self ? self->ShownRows() : nullptr; };
        grid->imageUrl = [](const Card& card) { return card.thumb_image_url; };
        grid->bindItem = [self = engine::Ref(this)](TableViewCell& cell, Card& card, int index) {
            if (!self || !self->tableView) return;
            if (auto* tile = cell.gameObject().GetComponent<SmallCardCell>()) {
                tile->isInCardHunter = self->isInCardHunter;
                tile->LoadNew(card, index, true, self->tableView->Table(), nullptr);
            }
        };
        grid->fetchNextPage = [self = engine::Ref(this)] {
            if (self) self->CallAPI();
        };
        if (auto* watch = grid->gameObject().GetComponent<ListDragWatch>()) {
            watch->onBegin = [this](engine::Vector2 start) {
                isDragging = true;
                startPoint = start;
            };
            watch->onEnd = [this](engine::Vector2 start, engine::Vector2 end) {
                isDragging = false;
                endPoint = end;
                // A drag that ends at the same or a lower y than it began shows the search field:
                // from 500 to 300 shows it, from 300 to 500 hides it. An empty list leaves the
                // field as it is.
                if (!items.empty()) ShowSearch(end.y <= start.y);
            };
        }
    }
    if (searchInputField)
        _searchChanged = searchInputField->onValueChanged.Subscribe([this](std::string) { OnTextValueChange(); });
}

// These subscriptions last until OnDestroy rather than OnDisable, so marks made while the view is
// disabled still reach its rows.
void BookmarkView::Start() {
    _keepSafe = CardMarkEvents::Current().KeepsafeAction.Subscribe([this](bool added, const Card& card) { KeepsafeAction(added, card); });
    _showcase = CardMarkEvents::Current().ShowcaseAction.Subscribe([this](bool added, const Card& card) { ShowcaseAction(added, card); });
}

void BookmarkView::OnEnable() { isInCardHunter = CardPanels::InCardHunterScene(); }

// Without a search result ShownRows falls back to items, even if the grid is still in search mode.
void BookmarkView::OnDisable() { searchedItems.reset(); }

void BookmarkView::OnDestroy() {
    _keepSafe.Release();
    _showcase.Release();
    _filterApplied.Release();
}

// The pointer leads into the view's own storage, so don't keep it across a reset of searchedItems.
std::vector<Card>* BookmarkView::ShownRows() {
    if (tableView && tableView->isSearch && searchedItems) return &*searchedItems;
    return &items;
}

void BookmarkView::SetData(const std::vector<Card>& cardList, bool canShowSort, float positionY,
                           const std::string& collectionName) {
    // The card hunter's sizes must replace the defaults before ShowSearch(false) below applies
    // them to the viewport.
    if (CardPanels::OnCardHunterScreen()) {
        onNoSearchViewportPosition = {0, 90};
        onNoSearchViewportSize = {940, 1480};
        onSearchViewportPosition = {0, 25};
        onSearchViewportSize = {940, 1400};
        if (searchInputField) searchInputField->transform().SetAnchoredPosition({0, 120});
    }
    ShowSearch(false);
    _collectionName = collectionName;
    _canShowSort = canShowSort;
    pageNo = 1;
    items = cardList;
    // Marked before the copy into totalItems, so both lists carry the flag.
    for (Card& row : items) row.haveIt = true;
    totalItems = items;
    if (noDataText && _collectionName == ALL_CARDS) noDataText->SetText("NO CARDS AVAILABLE");
    if (noDataObject) noDataObject->SetActive(items.empty());
    if (canShowSort) CreateFilter(positionY);
    Rebuild();
}

void BookmarkView::CreateFilter(float positionY) {
    // SetData may run again; the first panel is then kept, with its position and its one
    // subscription to filterApply.
    if (handler) return;
    engine::GameObject* parent = gameObject().parent();
    engine::GameObject* grandparent = parent ? parent->parent() : nullptr;
    engine::GameObject* root = engine::Resources::Instantiate(CommonFilterAndSort::TEMPLATE_PATH, grandparent);
    auto* filter = root ? root->GetComponent<CommonFilterAndSort>() : nullptr;
    if (!filter) return;
    handler = filter;
    root->transform().SetLocalPosition({0, positionY, 0});
    if (filter->lockPanel) filter->lockPanel->SetActive(true);
    _filterApplied = filter->filterApply.Subscribe([this](FilterBody body, bool reset) { OnApplyFilter(std::move(body), reset); });
    const FilterType type = CardPanels::OnCardHunterScreen() ? FilterType::CardHunter : FilterType::All;
    filter->SetType(type, positionY, true, "Collections", 0, 0, grandparent);
}

// The field and the viewport change together to make room for each other: with the default sizes
// the height goes from 1250 to 1130 when the field appears.
void BookmarkView::ShowSearch(bool show) {
    if (searchInputField) searchInputField->gameObject().SetActive(show);
    if (!viewport) return;
    viewport->SetAnchoredPosition(show ? onSearchViewportPosition : onNoSearchViewportPosition);
    viewport->SetSizeDelta(show ? onSearchViewportSize : onNoSearchViewportSize);
}

void BookmarkView::PullToSearch() { ShowSearch(true); }

void BookmarkView::SetAlbum(const std::vector<Album>& albums) {
    _albums = albums;
    allYearCells.clear();
    firstcell = nullptr;
    AllCardsYearsScroll* bar = m_AlbumYearScroll.get();
    if (bar && bar->contentRect) {
        for (const Album& album : albums) {
            engine::GameObject* copy = engine::Resources::Instantiate(albumCellItem, &bar->contentRect->gameObject());
            auto* cell = copy ? copy->GetComponent<AllCardsYearCell>() : nullptr;
            if (!cell) continue;
            cell->SetData(album, *bar);
            if (cell->label) cell->label->SetText(album.album_name);
            allYearCells.emplace_back(cell);
            if (!firstcell) firstcell = cell;
        }
    }
    isAllCardYearScrollEnabled = true;
    if (bar) {
        // The bar keeps this callback, so it holds a Ref and does nothing once the view is gone.
        bar->ShiftContentToStartPosition(albums, [self = engine::Ref(this)](const std::string& name) {
            if (self) self->SetSelectedAlbumName(name);
        });
    }
    engine::StartCoroutine(*this, TapFirstCellLater());
}

engine::Task BookmarkView::TapFirstCellLater() {
    // The first album is tapped after 0.7 s, and only then does the year bar's object appear and
    // the spinner stop.
    co_await engine::Seconds{FIRST_TAP_DELAY};
    TapFirstCell();
    if (yearScrollObject) yearScrollObject->SetActive(true);
    Spinner::Current().Stop();
}

void BookmarkView::TapFirstCell() {
    if (firstcell) firstcell->OnTapAction();
}

void BookmarkView::SetSelectedAlbumName(const std::string& album_name) {
    engine::StartCoroutine(*this, GetCollection(album_name));
}

// The name is taken by value because the coroutine resumes after the caller's string may be gone.
engine::Task BookmarkView::GetCollection(std::string album_name) {
    co_await engine::Seconds{ALBUM_LOAD_DELAY};
    // SetData starts at 1 because its first page is passed in; here no page of the new album has
    // been loaded yet.
    pageNo = 0;
    isPagingOver = false;
    // An existing body is kept and only its album names are replaced, so the other filters carry
    // over to the new album.
    if (!filterBody) {
        filterBody = FilterBody{};
        filterBody->attributes.sortBy = 0;
        filterBody->attributes.sortOrder = 2;
    }
    filterBody->attributes.albumNames = {album_name};
    // There is no panel if SetData was called without sorting.
    if (handler) handler->SelectAlbum(album_name);
    CallAPI();
}

void BookmarkView::Rebuild() {
    // An inactive grid isn't rebuilt, though the rows themselves have already changed.
    if (!tableView || !tableView->gameObject().activeInHierarchy()) return;
    tableView->BuildData();
    tableView->Refresh(false, true);
}

// Looks for the exact card first, then for a row of the same catalogue card, since one row can
// stand for several copies: a second copy's card_id isn't found, but its card_meta_id is. Returns
// null if neither matches; the pointer holds only until the list changes.
Card* BookmarkView::FindRow(const Card& card) {
    std::vector<Card>* rows = ShownRows();
    auto byId = std::find_if(rows->begin(), rows->end(), [&](const Card& row) { return row.card_id == card.card_id; });
    // An empty card_id would match a row that also has none, so it doesn't count as a match.
    if (byId != rows->end() && !card.card_id.empty()) return &*byId;
    auto byMeta = std::find_if(rows->begin(), rows->end(), [&](const Card& row) { return row.card_meta_id == card.card_meta_id; });
    return byMeta != rows->end() ? &*byMeta : nullptr;
}

void BookmarkView::KeepsafeAction(bool added, const Card& card) {
    Card* row = FindRow(card);
    if (!row) return;
    row->keep_safe = added;
    if (added) row->keep_safe_card_ids.push_back(card.card_id);
    else std::erase(row->keep_safe_card_ids, card.card_id);
    Rebuild();
}

void BookmarkView::ShowcaseAction(bool added, const Card& card) {
    if (Card* row = FindRow(card)) row->show_case = added;
}

void BookmarkView::RemoveCard(const Card& card) {
    std::vector<Card>* rows = ShownRows();
    // Erasing shifts the rows, so a pointer from FindRow is stale after this and the grid has to
    // be rebuilt.
    std::erase_if(*rows, [&](const Card& row) { return row.card_id == card.card_id; });
    Rebuild();
}

}  // namespace game
