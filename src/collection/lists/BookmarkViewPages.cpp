// The all-cards list's pages, its server or local search and the filter panel's choice.
#include "src/base/TextCase.h"
#include "src/collection/lists/BookmarkView.h"

#include "src/base/MainThreadQueue.h"
#include "src/collection/lists/AllCardsYearsScroll.h"
#include "src/collection/lists/CardListRules.h"
#include "src/collection/CardPanels.h"
#include "src/collection/filter/CommonFilterAndSort.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/core/services/Spinner.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/net/APIHandler.h"
#include "src/collection/CollectionAPI.h"

#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace game {

namespace {

// One key for both Invoke and CancelInvoke, so a new key stroke can find and drop the search that
// is still waiting.
constexpr char DELAYED_SEARCH[] = "DelayedSearch";

}  // namespace

// Asks for page pageNo of the current filter, and OnPage takes the answer. Callers that want a
// fresh list must first set pageNo to 0 and clear isPagingOver, or the first line returns without
// a request.
void BookmarkView::CallAPI() {
    if (isPagingOver) return;
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    Spinner::Current().StartOnTop();
    if (!filterBody) {
        filterBody = FilterBody{};
        filterBody->attributes.sortBy = 0;
        filterBody->attributes.sortOrder = 0;
    }
    FilterBodyAttributes& a = filterBody->attributes;
    const UserDetailsResponseModel* user = GameServices::Current().user();
    a.level = user ? user->score.level : 0;
    a.is_L_N = false;
    if (isInCardHunter) {
        a.src_typ = CARD_HUNTER;
        a.albumNames.clear();
    }
    // The spinner is already running here and no answer will reach OnPage to stop it, so this exit
    // has to stop it itself.
    if (_collectionName != ALL_CARDS && _collectionName != CARD_HUNTER) return Spinner::Current().Stop();
    // The answer is passed on to the main thread, and self is tested there because the view may be
    // gone by then. The inner lambda is mutable so that its copy of rows can be moved out.
    CollectionAPI(api).GetAllUserCardMetas(*filterBody, pageNo, CardListRules::PAGE_SIZE,
                             [self = engine::Ref(this)](bool success, std::string, std::vector<Card> rows, bool isTimeout) {
                                 MainThreadQueue::Enqueue([=]() mutable {
                                     if (self) self->OnPage(success, std::move(rows), isTimeout);
                                 });
                             });
}

void BookmarkView::OnPage(bool success, std::vector<Card> rows, bool isTimeout) {
    Spinner::Current().Stop();
    if (!success) {
        if (isTimeout) ShowTimeoutAlert([self = engine::Ref(this)] { if (self) self->CallAPI(); });
        return;
    }
    // Old rows stay until a first page has really arrived; a failed request leaves the list as it
    // was.
    if (pageNo == 0) totalItems.clear();
    // Only a full page moves pageNo on. 60 rows on page 0 lead to page 1, while 59 end the paging.
    // A list of exactly 120 rows needs a third, empty page to find its end.
    if (rows.size() < static_cast<std::size_t>(CardListRules::PAGE_SIZE)) isPagingOver = true;
    else ++pageNo;
    CardListRules::MarkOwned(rows);
    totalItems.insert(totalItems.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    items = totalItems;
    if (tableView) tableView->isSearch = false;
    Rebuild();
    if (noDataObject) noDataObject->SetActive(items.empty());
}

void BookmarkView::OnTextValueChange() {
    const std::string text = searchInputField ? searchInputField->text() : std::string();
    if (_canShowSort) OnSearchWithFilterEnter(text);
    else OnSearchEnter(text);
}

// Each change restarts the 0.75 second wait, so the server is asked once typing pauses. "ab" only
// cancels the waiting search, "abc" starts one, and an empty text starts one that loads the list
// without a keyword.
void BookmarkView::OnSearchWithFilterEnter(const std::string& text) {
    keyword = CardListRules::TrimStart(text);
    if (!filterBody) {
        filterBody = FilterBody{};
        filterBody->attributes.sortBy = 0;
        filterBody->attributes.sortOrder = 2;
    }
    filterBody->attributes.keyword = keyword;
    engine::CancelInvoke(*this, DELAYED_SEARCH);
    if (CardListRules::SearchAllowed(keyword))
        engine::Invoke(*this, DELAYED_SEARCH, CardListRules::SEARCH_DELAY, [this] { DelayedSearch(); });
}

void BookmarkView::DelayedSearch() {
    pageNo = 0;
    isPagingOver = false;
    CallAPI();
}

// Searches the loaded rows only and copies the matches, leaving items whole for the next key
// stroke. Both sides are upper case and a match may start anywhere: " ann" finds "Joanna".
void BookmarkView::OnSearchEnter(const std::string& text) {
    if (items.empty()) return;
    const std::string wanted = ToUpper(CardListRules::TrimStart(text));
    if (handler) handler->MoveDown();
    if (wanted.empty()) {
        searchedItems.reset();
        if (tableView) tableView->isSearch = false;
        // items is not empty at this point, so the full list has something to show.
        if (noDataObject) noDataObject->SetActive(false);
        return Rebuild();
    }
    std::vector<Card> found;
    for (const Card& row : items)
        if (ToUpper(row.Card_Full_Name()).find(wanted) != std::string::npos) found.push_back(row);
    searchedItems = std::move(found);
    if (tableView) tableView->isSearch = true;
    Rebuild();
    if (noDataObject) noDataObject->SetActive(searchedItems->empty());
}

void BookmarkView::OnApplyFilter(FilterBody body, bool isFilterResetted) {
    // The search text outlives a filter change, so both narrow the list together.
    body.attributes.keyword = keyword;
    if (tableView && tableView->scrollRect) tableView->scrollRect->SetVerticalNormalizedPosition(1);
    filterBody = std::move(body);
    pageNo = 0;
    isPagingOver = false;
    if (isInCardHunter && isFilterResetted) filterBody->attributes.albumNames.clear();
    CallAPI();
    // Selects the year label whose object name equals the first chosen album. This comes after
    // CallAPI, which empties albumNames in card hunter mode before it sends the request.
    if (!isAllCardYearScrollEnabled || filterBody->attributes.albumNames.empty()) return;
    const std::string& album = filterBody->attributes.albumNames.front();
    for (const auto& cell : allYearCells)
        if (cell && cell->gameObject().name() == album) cell->OnFilterSelection();
}

}  // namespace game
