// The card panel's pages: the HAVE pages by number, the NEED pages by the time-stamp cursor,
// the ALL page as both halves at once, and the reload after packs were opened.
#include "src/collection/lists/CardViewPanel.h"

#include "src/base/MainThreadQueue.h"
#include "src/collection/CardPanels.h"
#include "src/collection/lists/GridExample.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/core/services/Spinner.h"
#include "src/model/FilterBody.h"
#include "src/net/APIHandler.h"
#include "src/collection/CollectionAPI.h"

#include <utility>

namespace game {

namespace {

// Turns a cell index into a row: cells 0 to 2 are row 0, and cell 7 is in row 2.
constexpr int COLUMNS = 3;

// Shared by FetchNeed and RefreshData, so that a reload asks for the same cards as the pages do.
CardBody NeedBody(const std::string& collectionId, const std::string& groupId) {
    CardBody body;
    body.attributes.collections = {collectionId};
    body.attributes.groups = {groupId};
    body.attributes.sortBy = 0;
    body.attributes.sortOrder = 0;
    body.attributes.usr_crds_cnt = 1;
    return body;
}

// The base query for owned cards. FetchHave adds usr_crds_cnt for the ALL tab, while the HAVE tab
// and the reload leave that field at its default.
FilterBody HaveBody(const std::string& collectionId, const std::string& groupId) {
    FilterBody body;
    body.attributes.collections = collectionId;
    body.attributes.groups = {groupId};
    body.attributes.sortBy = 0;
    body.attributes.sortOrder = 0;
    body.attributes.is_L_N = false;
    return body;
}

}  // namespace

// Called after each cell is bound, so it must be cheap and must tolerate repeats: isFetching lets
// one request run while further cells near the end are filled. A grid that is hidden stops the
// spinner and asks for nothing.
void CardViewPanel::OnCellFilled(GridExample& grid, int index) {
    if (!grid.isActiveAndEnabled() || !grid.gameObject().activeInHierarchy()) return Spinner::Current().Stop();
    // A search result is one page of its own: the tab's pages go on once the full list is back.
    if (grid.isSearchOn || grid.isFetching || paging.Over(grid.table)) return;
    const int count = static_cast<int>(ListOf(grid.table).size());
    if (CardListRules::RowNearEnd(index / COLUMNS, count)) FetchNextPage(grid);
}

// Sets isFetching before a request goes out; EndFetch clears it.
void CardViewPanel::FetchNextPage(GridExample& grid) {
    grid.isFetching = true;
    switch (grid.table) {
        case CardPanelPaging::HAVE: return FetchHave(grid, false);
        case CardPanelPaging::NEED: return FetchNeed(grid, false);
        default:
            // A half whose pages are over counts as answered from the start. With NEED over and
            // HAVE not, the flags begin as true and false, one request goes out, and its reply
            // alone lets JoinAllPage pass.
            grid.isNeedApiSuccess = paging.isNeedPageOver;
            grid.isHaveApiSuccess = paging.isHavePageOver;
            if (!paging.isNeedPageOver) FetchNeed(grid, true);
            if (!paging.isHavePageOver) FetchHave(grid, true);
            // With both halves over no request was sent and no reply will come, so the fetch is
            // closed here.
            if (grid.isNeedApiSuccess && grid.isHaveApiSuccess) EndFetch(grid);
            return;
    }
}

// Asks for the owned page at paging.havePage. forAll tells the reply whether it is one half of an
// ALL page or a page of the HAVE tab. With nothing to ask, the fetch still has to end, or the grid
// would stay locked.
void CardViewPanel::FetchHave(GridExample& grid, bool forAll) {
    APIHandler* api = GameServices::Current().api();
    if (paging.isHavePageOver || !api) return EndFetch(grid);
    Spinner::Current().StartOnTop();
    FilterBody body = HaveBody(_collectionId, _groupId);
    if (forAll) body.attributes.usr_crds_cnt = 1;
    CollectionAPI(api).GetAllUserCardMetas(body, paging.havePage, CardListRules::PAGE_SIZE,
                             [self = engine::Ref(this), gridRef = engine::Ref(&grid), forAll](
                                 bool success, std::string, std::vector<Card> rows, bool isTimeout) {
                                 MainThreadQueue::Enqueue([=]() mutable {
                                     if (!self || !gridRef) return;
                                     // The retry is passed as a member pointer along with forAll,
                                     // so a repeat runs this same half in the same role.
                                     if (!success) return self->FailedPage(*gridRef, isTimeout, &CardViewPanel::FetchHave, forAll);
                                     self->OnHavePage(gridRef, forAll, std::move(rows));
                                 });
                             });
}

// Adds the page to the HAVE list in both roles, so cards loaded from the ALL tab are there when
// HAVE is opened. As half of an ALL page it leaves joining and redrawing to JoinAllPage.
void CardViewPanel::OnHavePage(engine::Ref<GridExample> grid, bool forAll, std::vector<Card> rows) {
    paging.OnHavePage(rows.size());
    CardListRules::MarkOwned(rows);
    haveCardsListNew.insert(haveCardsListNew.end(), rows.begin(), rows.end());
    if (forAll) {
        grid->isHaveApiSuccess = true;
        return JoinAllPage(*grid);
    }
    // The ALL list is rebuilt as well, although another tab is showing, so that it has the new
    // rows when it is opened. An empty page changes no rows and skips the redraw, yet still ends
    // the fetch.
    if (!rows.empty()) {
        allCardsListNew = CardListRules::AllRows(haveCardsListNew, needCardsListNew);
        grid->Rebuild(true);
    }
    EndFetch(*grid);
}

// The NEED counterpart of FetchHave: it continues from the time-stamp cursor instead of a page
// number.
void CardViewPanel::FetchNeed(GridExample& grid, bool forAll) {
    APIHandler* api = GameServices::Current().api();
    if (paging.isNeedPageOver || !api) return EndFetch(grid);
    Spinner::Current().StartOnTop();
    CollectionAPI(api).GetAllUserCardsWithMeta(NeedBody(_collectionId, _groupId), true, paging.timestampForNeedCards, "0",
                                 [self = engine::Ref(this), gridRef = engine::Ref(&grid), forAll](
                                     bool success, std::vector<MetaCards> rows, std::string, bool isTimeout) {
                                     MainThreadQueue::Enqueue([=]() mutable {
                                         if (!self || !gridRef) return;
                                         if (!success)
                                             return self->FailedPage(*gridRef, isTimeout, &CardViewPanel::FetchNeed, forAll);
                                         self->OnNeedPage(gridRef, forAll, std::move(rows));
                                     });
                                 });
}

void CardViewPanel::OnNeedPage(engine::Ref<GridExample> grid, bool forAll, std::vector<MetaCards> rows) {
    std::vector<Card> page;
    page.reserve(rows.size());
    for (const MetaCards& meta : rows) page.push_back(CreateCardModelFromNeedCards(meta));
    // The wish marks come from the panel's wishCards, which OnWishlistAction keeps current.
    CardListRules::MarkWished(page, wishCards);
    needCardsListNew.insert(needCardsListNew.end(), page.begin(), page.end());
    // Comes after the append because the paging state is handed the whole NEED list, new page
    // included, and not just the page's size.
    paging.OnNeedPage(page.size(), needCardsListNew);
    if (forAll) {
        grid->isNeedApiSuccess = true;
        return JoinAllPage(*grid);
    }
    if (!page.empty()) {
        allCardsListNew = CardListRules::AllRows(haveCardsListNew, needCardsListNew);
        grid->Rebuild(true);
    }
    EndFetch(*grid);
}

// Both halves call this as they arrive, in either order; the first returns at the check and the
// second joins and redraws. If one half failed, its flag is still false and the other half's rows
// wait in their own list for a later join.
void CardViewPanel::JoinAllPage(GridExample& grid) {
    if (!grid.isNeedApiSuccess || !grid.isHaveApiSuccess) return;
    allCardsListNew = CardListRules::AllRows(haveCardsListNew, needCardsListNew);
    grid.Rebuild(true);
    EndFetch(grid);
}

// Paths that finish or give up a fetch must come through here. While isFetching stays true,
// OnCellFilled asks for no further page.
void CardViewPanel::EndFetch(GridExample& grid) {
    Spinner::Current().Stop();
    grid.isFetching = false;
}

// Unlocks the grid before asking the user anything. A failure that is no timeout shows no alert,
// and a later cell filled near the end can start the fetch again.
void CardViewPanel::FailedPage(GridExample& grid, bool isTimeout, void (CardViewPanel::*retry)(GridExample&, bool),
                               bool forAll) {
    EndFetch(grid);
    if (!isTimeout) return;
    ShowTimeoutAlert([self = engine::Ref(this), gridRef = engine::Ref(&grid), retry, forAll] {
        if (!self || !gridRef) return;
        // The retry goes straight to the fetch method, past FetchNextPage, so the lock is set
        // here. The success flags keep their values, and a half of an ALL page that already
        // arrived is not asked for again.
        gridRef->isFetching = true;
        (self.get()->*retry)(*gridRef, forAll);
    });
}

// Reloads the open sub-collection in a chain: the NEED rows from the start, then the owned cards
// in CallAllUserAPI, then SetData. The lists stay untouched until both replies are in, so a
// failure on the way leaves the present cards in place.
void CardViewPanel::RefreshData() {
    APIHandler* api = GameServices::Current().api();
    if (!HasOpenCollection() || !api) return;
    Spinner::Current().StartOnTop();
    // Cursor "0" instead of the paging's own: the reload begins at the first page, and SetData
    // resets the paging state afterwards.
    CollectionAPI(api).GetAllUserCardsWithMeta(NeedBody(_collectionId, _groupId), true, "0", "0",
                                 [self = engine::Ref(this)](bool success, std::vector<MetaCards> rows, std::string,
                                                            bool isTimeout) {
                                     MainThreadQueue::Enqueue([=] {
                                         if (!self) return;
                                         Spinner::Current().Stop();
                                         if (success) return self->CallAllUserAPI(rows);
                                         if (isTimeout) ShowTimeoutAlert([self] { if (self) self->RefreshData(); });
                                     });
                                 });
}

// Second step of the reload. The callback keeps its own copy of the catalogue, so a retry after a
// timeout repeats this request without fetching the NEED rows again.
void CardViewPanel::CallAllUserAPI(const std::vector<MetaCards>& catalogue) {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    Spinner::Current().StartOnTop();
    FilterBody body = HaveBody(_collectionId, _groupId);
    CollectionAPI(api).GetAllUserCardMetas(body, 0, CardListRules::PAGE_SIZE,
                             [self = engine::Ref(this), catalogue](bool success, std::string, std::vector<Card> owned,
                                                                   bool isTimeout) {
                                 MainThreadQueue::Enqueue([=]() mutable {
                                     if (!self) return;
                                     Spinner::Current().Stop();
                                     if (!success) {
                                         if (isTimeout)
                                             ShowTimeoutAlert([self, catalogue] { if (self) self->CallAllUserAPI(catalogue); });
                                         return;
                                     }
                                     self->need.clear();
                                     for (const MetaCards& meta : catalogue) self->need.push_back(CreateCardModelFromNeedCards(meta));
                                     // The argument is a copy, so the need member keeps its rows.
                                     // As NEED rows are given, this opens the tabs, ends on HAVE
                                     // and makes no use of the sort flag.
                                     self->SetData(self->need, std::move(owned), true, self->_collectionId, self->_groupId,
                                                   self->_collectionName, self->_groupName);
                                 });
                             });
}

}  // namespace game
