/*
 * Sets up the filter and sort panel for a chosen FilterType and keeps its row views in line with
 * the selection model. SetType fills _selection from the cached teams and albums, shows the
 * sections the type uses, then builds the rows; albums that are not cached are requested and their
 * rows built when they arrive. Build methods create or prepare the views, while Redraw methods
 * copy the model's state onto existing ones. Views and model rows are matched by position, so both
 * must keep the same order.
 */
#include "src/collection/filter/CommonFilterAndSort.h"

#include "src/base/MainThreadQueue.h"
#include "src/collection/filter/FilterPanelParts.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/mediacache/HubCollectionCache.h"
#include "src/core/services/CollectionCache.h"
#include "src/core/services/MediaCache.h"
#include "src/net/APIHandler.h"
#include "src/ui/Theme.h"

#include "engine/core/Instantiate.h"

#include <utility>

namespace game {

namespace {

using filterpanel::Usable;

// The kinds cloned from a CommonFilterItem template. Sort rows have another item type and the
// trade status rows already exist, so both are built separately.
constexpr int ROW_KINDS[] = {TEAM_ITEM, ALBUM_ITEM, COLLECTION_ITEM, SUB_COLLECTION_ITEM, POSITION_ITEM, LOCK_ITEM};

}  // namespace

void CommonFilterAndSort::SetType(FilterType type, float yPos, bool canShowFilter, const std::string& module,
                                  int defaultSortBy, int defaultSortOrder, engine::GameObject* parent) {
    // The model has to be filled by _selection.SetType further down before any rows are built,
    // since BuildRows and BuildSortRows read from it.
    _parent = engine::Ref<engine::GameObject>(parent);
    _module = module;
    _positionY = yPos;
    MarkParked(true);
    canShow = canShowFilter;
    _filterType = type;
    currentSelectedIndex = 0;
    const UserDetailsResponseModel* user = GameServices::Current().user();
    std::vector<TeamDetailsModel> teams = MediaCache::Current().AllTeams();
    std::vector<Album> albums = CollectionCache::Current().Held() ? CollectionCache::Current().Held()->albums : std::vector<Album>{};
    // Noted now because albums is moved into the selection below and cannot be tested afterwards.
    const bool waitForAlbums = albums.empty();
    // Without a user the level is taken as 0.
    _selection.SetType(type, user ? user->score.level : 0, defaultSortBy, defaultSortOrder, std::move(teams),
                       std::move(albums), tradeTitles);
    ShowModeSwitches();
    for (int kind : ROW_KINDS) BuildRows(kind);
    BuildSortRows();
    if (type == FilterType::MyTrades) BuildTradeStatusRows();
    // Contest starts on index 1 instead of 0; this has to be set before MarkChosen runs.
    if (type == FilterType::Contest) currentSelectedIndex = 1;
    if (type == FilterType::ContestColSpecific) SortButtonAction();
    MarkChosen();
    // Albums are requested only when none were cached and the type shows collections. An empty
    // album list that the selection made from cached albums starts no request.
    if (_selection.Rows(ALBUM_ITEM).empty() && waitForAlbums && type != FilterType::Collection &&
        type != FilterType::MyTrades && type != FilterType::ContestColSpecific) {
        CollectionCache::Current().GetAlbum([self = engine::Ref<CommonFilterAndSort>(this)](bool) {
            // The panel may be gone by the time the answer comes. The result flag is ignored, and
            // whether the cache now holds a collection decides.
            if (!self || !CollectionCache::Current().Held()) return;
            self->_selection.SetAlbums(CollectionCache::Current().Held()->albums);
            self->BuildRows(ALBUM_ITEM);
            self->LoadCollections();
        });
    } else if (!_selection.selectedAlbumId.empty()) {
        // The selection already has an album, so its collections can be loaded without waiting.
        LoadCollections();
    }
    Usable(applyButton, false);
    Usable(subCollectionButton, false);
    ShowSelectionNote();
}

// The "also" column of the modes: which switches and markers show.
void CommonFilterAndSort::ShowModeSwitches() {
    // Each panel is set to shown or hidden on every call, so nothing carries over from an earlier
    // type. For example, Contest keeps the collection and sub-collection panels but hides team,
    // position and lock, while Trade adds the team panel and the filter-only object.
    const FilterType t = _filterType;
    const bool single = t == FilterType::Trade || t == FilterType::MyAuction || t == FilterType::MyTrades ||
                        t == FilterType::ContestColSpecific || t == FilterType::TradeCardIWant;
    filterpanel::Show(filterOnlyObject, single);
    filterpanel::Show(tradePanel, t == FilterType::MyTrades);
    filterpanel::Show(positionPanel, t == FilterType::All || t == FilterType::Collection || t == FilterType::CardHunter);
    filterpanel::Show(teamPanel, t != FilterType::Contest && t != FilterType::MyTrades && t != FilterType::ContestColSpecific);
    const bool collections = t != FilterType::Collection && t != FilterType::MyTrades && t != FilterType::ContestColSpecific;
    filterpanel::Show(collectionPanel, collections);
    filterpanel::Show(subCollectionPanel, collections);
    filterpanel::Show(lockPanel, t == FilterType::All || t == FilterType::Collection);
    // Trade statuses take the place of the usual first tab list, so that list is hidden and the
    // heading renamed.
    if (t == FilterType::MyTrades) {
        filterpanel::Show(tabLists[0], false);
        if (filterText) {
            filterText->SetText("TRADE STATUS");
            filterText->SetColor(Theme::Text);
        }
    }
}

// Sort and trade status kinds have no template here and give an empty Ref, which callers must
// test.
engine::Ref<CommonFilterItem> CommonFilterAndSort::Template(int itemType) const {
    switch (itemType) {
        case TEAM_ITEM: return teamCellItem;
        case ALBUM_ITEM: return albumCellItem;
        case COLLECTION_ITEM: return collectionCellItem;
        case SUB_COLLECTION_ITEM: return subCollectionCellItem;
        case POSITION_ITEM: return positionCellItem;
        case LOCK_ITEM: return lockCellItem;
        default: return {};
    }
}

// Clones the row template once per row under its parent, after removing the old clones.
void CommonFilterAndSort::BuildRows(int itemType) {
    const engine::Ref<CommonFilterItem> cell = Template(itemType);
    if (!cell || !cell->gameObject().parent()) return;
    engine::GameObject& container = *cell->gameObject().parent();
    // Child 0 is the template and must survive. Going from the last child down keeps the remaining
    // indexes valid even if a child is removed at once.
    for (int i = container.childCount() - 1; i >= 1; --i) engine::Destroy(container.GetChild(i));
    // Active while it is cloned so that the clones come out active, then hidden again after the
    // loop.
    cell->gameObject().SetActive(true);
    for (const FilterSelection::Row& row : _selection.Rows(itemType)) {
        auto* clone = engine::Instantiate(cell->gameObject(), &container).GetComponent<CommonFilterItem>();
        if (!clone) continue;
        clone->SetData(row.title, itemType, *this);
        clone->isSelected = row.isSelected;
        clone->SetView();
    }
    cell->gameObject().SetActive(false);
    ShowSelectionNote();  // new rows come unselected
}

void CommonFilterAndSort::RedrawRows(int itemType) {
    const engine::Ref<CommonFilterItem> cell = Template(itemType);
    std::vector<CommonFilterItem*> views;
    // Trade status views come from a fixed list; the other kinds are read from the container,
    // starting at 1 to pass over the template.
    if (itemType == TRADE_STATUS_ITEM) {
        for (const auto& row : mytradeStatusObjects) {
            if (row) views.push_back(row.get());
        }
    } else if (cell && cell->gameObject().parent()) {
        const engine::GameObject& container = *cell->gameObject().parent();
        for (int i = 1; i < container.childCount(); ++i) {
            if (auto* view = container.GetChild(i).GetComponent<CommonFilterItem>()) views.push_back(view);
        }
    }
    const auto& rows = _selection.Rows(itemType);
    // Stops at the shorter of the two lists, so views and rows that differ in number for a moment
    // do not cause a read past the end.
    for (std::size_t i = 0; i < views.size() && i < rows.size(); ++i) {
        views[i]->isSelected = rows[i].isSelected;
        views[i]->SetView();
    }
}

void CommonFilterAndSort::BuildSortRows() {
    if (!sortCellItem || !sortCellItem->gameObject().parent()) return;
    engine::GameObject& container = *sortCellItem->gameObject().parent();
    for (int i = container.childCount() - 1; i >= 1; --i) engine::Destroy(container.GetChild(i));
    sortCellItem->gameObject().SetActive(true);
    const auto& sorts = _selection.Sorts();
    for (std::size_t i = 0; i < sorts.size(); ++i) {
        auto* clone = engine::Instantiate(sortCellItem->gameObject(), &container).GetComponent<CommonFilterSortItem>();
        if (!clone) continue;
        // The number given to the item starts at 1, which is also its child position behind the
        // template: the first sort gets 1, the second 2.
        clone->SetData(sorts[i].title, static_cast<int>(i) + 1, *this, sorts[i].sortByValue);
        // New rows start unmarked whatever the model holds; RedrawSorts brings in the real status.
        clone->status = CommonSortStatus::None;
        clone->SetView();
    }
    sortCellItem->gameObject().SetActive(false);
}

void CommonFilterAndSort::RedrawSorts() {
    if (!sortCellItem || !sortCellItem->gameObject().parent()) return;
    const engine::GameObject& container = *sortCellItem->gameObject().parent();
    const auto& sorts = _selection.Sorts();
    // Child i belongs to sorts[i - 1], hence the <= in the bound: with three sorts, children 1 to
    // 3 read entries 0 to 2.
    for (int i = 1; i < container.childCount() && static_cast<std::size_t>(i) <= sorts.size(); ++i) {
        if (auto* view = container.GetChild(i).GetComponent<CommonFilterSortItem>()) {
            view->status = sorts[static_cast<std::size_t>(i) - 1].status;
            view->SetView();
        }
    }
}

// Relabels rows that already exist instead of cloning. A row beyond the end of tradeTitles is
// still shown, with an empty title: with two titles, a third row would be blank.
void CommonFilterAndSort::BuildTradeStatusRows() {
    for (std::size_t i = 0; i < mytradeStatusObjects.size(); ++i) {
        const auto& row = mytradeStatusObjects[i];
        if (!row) continue;
        row->SetData(i < tradeTitles.size() ? tradeTitles[i] : std::string(), TRADE_STATUS_ITEM, *this);
        row->UnSelectItem();
        row->gameObject().SetActive(true);
    }
}

// Shows a "select all" mark only while the model reports the whole kind as marked. Albums and
// collections have no such mark here. Call it after the selection changes, as the marks do not
// follow by themselves.
void CommonFilterAndSort::RedrawAllMarks() {
    filterpanel::Show(teamSelectAllObject, _selection.AllMarked(TEAM_ITEM));
    filterpanel::Show(subCollectionSelectAllObject, _selection.AllMarked(SUB_COLLECTION_ITEM));
    filterpanel::Show(positionSelectAllObject, _selection.AllMarked(POSITION_ITEM));
    filterpanel::Show(lockCardAllObject, _selection.AllMarked(LOCK_ITEM));
}

}  // namespace game
