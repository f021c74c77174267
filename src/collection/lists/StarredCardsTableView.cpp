/*
 * Keeps the rows of one starred tab and feeds them to its grid. SetData takes a first page fetched
 * elsewhere; when the grid wants more it calls CallAPI, whose reply passes through the main-thread
 * queue to OnPage, which replaces or extends items and redraws through ReloadTable. Typing in the
 * search field restarts a delayed call that asks for the kept-safe list again from page 0. The
 * page counters, _pagingOver and _pageInFlight together decide whether a request goes out and
 * whether its rows replace the list or join its end.
 */
#include "src/collection/lists/StarredCardsTableView.h"

#include "src/base/MainThreadQueue.h"
#include "src/collection/lists/CardListRules.h"
#include "src/collection/CardPanels.h"
#include "src/collection/lists/ListDragWatch.h"
#include "src/collection/cards/SmallCardCell.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/core/services/CardMarkEvents.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/core/cards/CardsAPI.h"
#include "src/collection/CollectionAPI.h"

#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/InputField.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

constexpr char STARRED_CARDS_TABLE_VIEW_DELAYED_SEARCH[] = "DelayedSearch";

}  // namespace

void StarredCardsTableView::Awake() {
    if (StarredTable* grid = tableView.get()) {
        grid->adataObject = this;
        // The grid gets the address of items, not a copy, and null once this component is gone.
        grid->ownerList = [self = engine::Ref(this)]() { return self ? &self->items : nullptr; };
        grid->imageUrl = [](const Card& card) { return card.thumb_image_url; };
        grid->bindItem = [self = engine::Ref(this)](TableViewCell& cell, Card& card, int index) {
            if (!self || !self->tableView) return;
            if (auto* tile = cell.gameObject().GetComponent<SmallCardCell>())
                tile->LoadNew(card, index, true, self->tableView->Table(), nullptr);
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
                // A drag that ends at or below its starting y shows the search field, one that
                // ends above it hides it: 300 to 120 shows, 120 to 300 hides. An empty list leaves
                // the field as it is.
                if (starredType == KEEP_SAFE && !items.empty()) ShowSearch(end.y <= start.y);
            };
        }
    }
    if (searchInputField)
        _searchChanged = searchInputField->onValueChanged.Subscribe([this](std::string) { OnTextValueChange(); });
}

void StarredCardsTableView::OnEnable() {
    if (starredType == WISH_LIST) {
        _wish = CardMarkEvents::Current().WishListAction.Subscribe([this](bool added, const Card& card) { WishListAction(added, card); });
        // The wish tab stops here, so kept-safe and showcase events do not touch its rows.
        return;
    }
    _keepSafe = CardMarkEvents::Current().KeepsafeAction.Subscribe([this](bool added, const Card& card) { KeepSafeAction(added, card); });
    _showcase = CardMarkEvents::Current().ShowcaseAction.Subscribe([this](bool added, const Card& card) { ShowcaseAction(added, card); });
}

void StarredCardsTableView::OnDisable() {
    _wish.Release();
    _keepSafe.Release();
    _showcase.Release();
}

void StarredCardsTableView::SetData(const std::vector<Card>& cards, int starred_type) {
    items = cards;
    starredType = starred_type;
    // The rows passed in are already the first page. Kept-safe pages count from 0 and wish pages
    // from 1, so the next ones to ask for are 1 and 2.
    keepsafePage = 1;
    wish_page = 2;
    _pagingOver = false;
    if (tableView && tableView->isActiveAndEnabled()) return ReloadTable();
    if (tableView) {
        // The grid must be active before the reload, because ReloadTable skips a grid that is
        // inactive in the hierarchy.
        tableView->SetEnabled(true);
        tableView->gameObject().SetActive(true);
    }
    ReloadTable();
}

void StarredCardsTableView::ReloadTable() {
    if (StarredTable* grid = tableView.get(); grid && grid->gameObject().activeInHierarchy()) {
        grid->BuildData();
        grid->Refresh(false, true);
    }
    if (noDataObject) noDataObject->SetActive(items.empty());
}

void StarredCardsTableView::CallAPI() {
    APIHandler* api = GameServices::Current().api();
    // One page at a time: a second request for the same page number would append its rows twice.
    if (!api || _pagingOver || _pageInFlight) return;
    if (noDataObject) noDataObject->SetActive(false);
    _pageInFlight = true;
    const bool keepSafe = starredType == KEEP_SAFE;
    // Decided when the request is made, since the counters may have moved by the time the reply
    // arrives.
    const bool firstPage = keepSafe ? keepsafePage == 0 : wish_page == 1;
    auto onPage = [self = engine::Ref(this), firstPage](bool success, std::vector<Card> rows, bool isTimeout) {
        MainThreadQueue::Enqueue([=]() mutable {
            if (self) self->OnPage(success, firstPage, std::move(rows), isTimeout);
        });
    };
    if (keepSafe) CardsAPI(api).GetAllKeepsafeCards(keepsafePage, keyword, std::move(onPage));
    else CollectionAPI(api).GetAllWishlistCard(wish_page, std::move(onPage));
}

void StarredCardsTableView::OnPage(bool success, bool firstPage, std::vector<Card> rows, bool isTimeout) {
    Spinner::Current().Stop();
    // Cleared before the failure check, or the retry from the timeout alert would be turned away
    // by CallAPI. A failure leaves the page counter alone, so the retry asks for the same page.
    _pageInFlight = false;
    if (!success) {
        if (isTimeout) ShowTimeoutAlert([self = engine::Ref(this)] { if (self) self->CallAPI(); });
        return;
    }
    for (Card& row : rows) (starredType == KEEP_SAFE ? row.haveIt : row.wishIt) = true;
    // An empty first page still clears the old rows, so a search without hits shows the no-data
    // object.
    if (firstPage) items.clear();
    const bool empty = rows.empty();
    items.insert(items.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    ReloadTable();
    if (empty) {
        _pagingOver = true;
        return;
    }
    // The counter moves only after a page with rows: kept-safe page 0 replaces the list and leaves
    // 1, then page 1 is appended and leaves 2.
    ++(starredType == KEEP_SAFE ? keepsafePage : wish_page);
}

void StarredCardsTableView::ShowSearch(bool show) {
    if (searchInputField) searchInputField->gameObject().SetActive(show);
    if (!viewport) return;
    // With the default values the viewport loses 110 of height (1340 to 1230) and moves down 55,
    // half of that, so with a centred pivot its bottom edge stays put and the room opens at the
    // top.
    viewport->SetAnchoredPosition(show ? onSearchViewportPosition : onNoSearchViewportPosition);
    viewport->SetSizeDelta(show ? onSearchViewportSize : onNoSearchViewportSize);
}

void StarredCardsTableView::PullToSearch() { ShowSearch(true); }

void StarredCardsTableView::OnTextValueChange() {
    OnSearchWithText(searchInputField ? searchInputField->text() : std::string());
}

void StarredCardsTableView::OnSearchWithText(const std::string& text) {
    keyword = CardListRules::TrimStart(text);
    // Cancelled before the text is checked, so each change restarts the delay and a text that is
    // not allowed leaves no earlier search waiting.
    engine::CancelInvoke(*this, STARRED_CARDS_TABLE_VIEW_DELAYED_SEARCH);
    if (CardListRules::SearchAllowed(keyword))
        engine::Invoke(*this, STARRED_CARDS_TABLE_VIEW_DELAYED_SEARCH, CardListRules::SEARCH_DELAY, [this] { DelayedSearch(); });
}

void StarredCardsTableView::DelayedSearch() {
    // Page 0 makes CallAPI mark the request as a first page, so OnPage replaces the rows.
    // _pagingOver must fall too, or a list already read to its end could not be searched.
    keepsafePage = 0;
    _pagingOver = false;
    _pageInFlight = false;  // the search's page replaces whatever a page on its way brings
    CallAPI();
}

void StarredCardsTableView::WishListAction(bool added, const Card& card) {
    if (added) {
        items.push_back(card);
    } else {
        // Wish rows match by card_meta_id and one row goes at most; KeepSafeAction matches by
        // card_id and drops every match.
        const auto found = std::find_if(items.begin(), items.end(),
                                        [&](const Card& row) { return row.card_meta_id == card.card_meta_id; });
        if (found != items.end()) items.erase(found);
    }
    ReloadTable();
}

void StarredCardsTableView::KeepSafeAction(bool added, const Card& card) {
    if (added) items.push_back(card);
    else std::erase_if(items, [&](const Card& row) { return row.card_id == card.card_id; });
    ReloadTable();
}

void StarredCardsTableView::ShowcaseAction(bool added, const Card& card) {
    for (Card& row : items)
        if (row.card_id == card.card_id) row.show_case = added;
}

}  // namespace game
