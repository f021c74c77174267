/*
 * Runs the HAVE tab: a search by text and by filter over the user's own cards of the open
 * sub-collection. Typed text, after a delay, and an applied filter both end in Search, which sends
 * the one filterBody they share and replaces items with the reply. SetData must have stored the
 * collection and group ids first, as Search puts them into the request. Keep-safe changes are
 * written to the search result and the panel's HAVE list alike.
 */
#include "src/collection/lists/SmallHaveCardView.h"

#include "src/base/MainThreadQueue.h"
#include "src/collection/CardPanels.h"
#include "src/collection/lists/CardViewPanel.h"
#include "src/collection/filter/CommonFilterAndSort.h"
#include "src/collection/lists/GridExample.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/core/services/CardMarkEvents.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/collection/CollectionAPI.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

constexpr char SMALL_HAVE_CARD_VIEW_DELAYED_SEARCH[] = "DelayedSearch";

}  // namespace

// The HAVE tab's own viewport layouts, in place before the template lays the tab out.
SmallHaveCardView::SmallHaveCardView() {
    // With the search field shown the viewport gives up 95 units of height, from 1310 to 1215, and
    // its y moves from 45 to 0.
    onNoSearchViewportPosition = {0, 45};
    onSearchViewportPosition = {0, 0};
    onNoSearchViewportSize = {940, 1310};
    onSearchViewportSize = {940, 1215};
}

// Whether the list may scroll is read once, here, and also decides whether a pull down is
// answered. The keep-safe subscription lasts from here to OnDestroy, so it covers times when the
// tab is hidden.
void SmallHaveCardView::Start() {
    _canScroll = GameServices::Current().OnboardingFinished();
    if (tableView && tableView->scrollRect) tableView->scrollRect->SetEnabled(_canScroll);
    _keepSafe = CardMarkEvents::Current().KeepsafeAction.Subscribe([this](bool added, const Card& card) { OnKeepSafe(added, card); });
}

void SmallHaveCardView::OnDestroy() {
    _keepSafe.Release();
    _filterApplied.Release();
}

bool SmallHaveCardView::ReactsToDrag() const { return _canScroll && HasRows(); }

// Resets the tab to the full list: the old search is cleared and items starts as a copy of the
// rows, while the grid reads the panel's list until a search is shown.
void SmallHaveCardView::SetData(const std::vector<Card>& rows, const std::string& collectionId,
                                const std::string& groupId, const std::string& collectionName,
                                const std::string& subCollectionName) {
    _collectionId = collectionId;
    _groupId = groupId;
    items = rows;
    ShowNames(collectionName, subCollectionName);
    ResetSearchAndViewPort();
    if (tableView) tableView->isSearchOn = false;
    CreateFilter();
}

void SmallHaveCardView::CreateFilter() {
    // SetData runs at every opening of a sub-collection, but one filter serves them all. If none
    // could be made, handler stays empty and the next opening tries again.
    if (handler) return;
    engine::GameObject* parent = gameObject().parent();
    // Created under the tab's parent, beside the tab and not inside it, so that hiding the tab
    // does not hide the filter with it.
    engine::GameObject* root = engine::Resources::Instantiate(CommonFilterAndSort::TEMPLATE_PATH, parent);
    auto* filter = root ? root->GetComponent<CommonFilterAndSort>() : nullptr;
    if (!filter) return;
    handler = filter;
    root->transform().SetLocalPosition({0, FILTER_Y, 0});
    _filterApplied = filter->filterApply.Subscribe([this](FilterBody body, bool reset) { OnApplyFilter(std::move(body), reset); });
    filter->SetType(FilterType::Collection, FILTER_Y, true, "Collections", 0, 0, parent);
}

void SmallHaveCardView::OnSearchWithFilterEnter(const std::string& text) {
    keyword = CardListRules::TrimStart(text);
    filterBody.attributes.keyword = keyword;
    // Cancelled even when the new text may not be searched; otherwise the search for the earlier
    // text would still go out.
    engine::CancelInvoke(*this, SMALL_HAVE_CARD_VIEW_DELAYED_SEARCH);
    if (CardListRules::SearchAllowed(keyword))
        engine::Invoke(*this, SMALL_HAVE_CARD_VIEW_DELAYED_SEARCH, CardListRules::SEARCH_DELAY, [this] { Search(); });
}

void SmallHaveCardView::OnApplyFilter(FilterBody body, bool) {
    // The applied body replaces the stored one whole, so the typed keyword is put back first and
    // text and filter work together.
    body.attributes.keyword = keyword;
    filterBody = std::move(body);
    Search();
}

void SmallHaveCardView::Search() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    ShowNoData(false);
    Spinner::Current().StartOnTop();
    // Set again for each search, because an applied filter brings a body of its own. The group is
    // added just when absent, so that repeated searches on the same body don't pile up copies of
    // it.
    filterBody.attributes.collections = _collectionId;
    std::vector<std::string>& groups = filterBody.attributes.groups;
    if (std::find(groups.begin(), groups.end(), _groupId) == groups.end()) groups.push_back(_groupId);
    filterBody.attributes.is_L_N = false;
    CollectionAPI(api).GetAllUserCardMetas(filterBody, 0, CardListRules::PAGE_SIZE,
                             [self = engine::Ref(this)](bool success, std::string, std::vector<Card> rows, bool isTimeout) {
                                 MainThreadQueue::Enqueue([=]() mutable {
                                     if (!self) return;
                                     Spinner::Current().Stop();
                                     if (!success) {
                                         if (isTimeout) ShowTimeoutAlert([self] { if (self) self->Search(); });
                                         return;
                                     }
                                     // Marked before the rows are shown, as OnWishList in the
                                     // panel does for the rows of the full list.
                                     CardListRules::MarkOwned(rows);
                                     self->items = std::move(rows);
                                     self->ShowRows(true, true);
                                     self->ShowNoData(self->items.empty());
                                 });
                             });
}

// Changes each row of the same card_meta_id, not just the first, in both lists the grid may be
// showing.
void SmallHaveCardView::OnKeepSafe(bool added, const Card& card) {
    for (std::vector<Card>* rows : {&items, panel ? &panel->haveCardsListNew : nullptr}) {
        if (!rows) continue;
        for (Card& row : *rows) {
            if (row.card_meta_id != card.card_meta_id) continue;
            if (added) {
                row.keep_safe = true;
                // The new id replaces the earlier ones: after keeping card A the list is {A}, and
                // releasing A leaves it empty with keep_safe false.
                row.keep_safe_card_ids = {card.card_id};
            } else {
                std::erase(row.keep_safe_card_ids, card.card_id);
                row.keep_safe = false;
            }
        }
    }
    // The event can arrive while the tab is hidden; the rows are then changed without a redraw,
    // and the grid draws them when it is next enabled.
    if (gameObject().activeInHierarchy()) ShowRows(tableView && tableView->isSearchOn, false);
}

}  // namespace game
