/*
 * Runs the server search of the ALL and NEED tabs and keeps their rows in step with wish and
 * keep-safe changes. Typed text waits out a delay, then DelayedSearch asks for the NEED cards and
 * OnNeedSearch takes the reply: the NEED tab shows it, while the ALL tab goes on to SearchOwned
 * and shows the owned rows. Replies carry the text they were asked for and are dropped once
 * keyword has changed. Searching also alters the panel's NEED paging state, which the grids share.
 */
#include "src/collection/lists/SmallCardView.h"

#include "src/base/MainThreadQueue.h"
#include "src/collection/CardPanels.h"
#include "src/collection/lists/CardViewPanel.h"
#include "src/collection/lists/GridExample.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/core/services/CardMarkEvents.h"
#include "src/core/services/Spinner.h"
#include "src/model/FilterBody.h"
#include "src/net/APIHandler.h"
#include "src/collection/CollectionAPI.h"

#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Text.h"

#include <utility>

namespace game {

namespace {

// The name under which a waiting search is cancelled and replaced, so both calls must use the same
// one.
constexpr char SMALL_CARD_VIEW_DELAYED_SEARCH[] = "DelayedSearch";
constexpr char NO_CARDS[] = "NO CARDS AVAILABLE";

// Skips dummy rows such as the buy-pack tile and returns the first match, or null. The pointer
// goes stale as soon as the list is changed.
Card* RowWithMeta(std::vector<Card>& rows, const std::string& card_meta_id) {
    for (Card& row : rows)
        if (!row.isDummy && row.card_meta_id == card_meta_id) return &row;
    return nullptr;
}

}  // namespace

// Subscribed once for the view's life, not per showing, so a wish changed elsewhere still reaches
// a hidden tab's rows.
void SmallCardView::Awake() {
    CardTabView::Awake();
    _wish = CardMarkEvents::Current().WishListAction.Subscribe([this](bool added, const Card& card) { OnWishList(added, card); });
}

void SmallCardView::OnEnable() {
    _keepSafe = CardMarkEvents::Current().KeepsafeAction.Subscribe([this](bool added, const Card& card) { OnKeepSafe(added, card); });
}

void SmallCardView::OnDisable() { _keepSafe.Release(); }

// Without a table view this is false, and the view then behaves as the ALL tab.
bool SmallCardView::IsNeedTab() const { return tableView && tableView->table == CardPanelPaging::NEED; }

bool SmallCardView::ReactsToDrag() const { return IsNeedTab() && HasRows(); }

// The ids come from the panel, which must have stored them before this call; later searches are
// limited by them.
void SmallCardView::SetData(const std::vector<Card>& rows, const std::string& collectionName,
                            const std::string& subCollectionName) {
    allItems = rows;
    if (panel) {
        collectionId = panel->CollectionId();
        groupId = panel->GroupId();
    }
    ShowNames(collectionName, subCollectionName);
    ResetSearchAndViewPort();
}

void SmallCardView::OnSearchEnter(const std::string& text) {
    // Stops NEED paging while the user types, so that no next page is added under a search.
    // OnNeedSearch sets the flag anew from the reply.
    if (panel) panel->paging.isNeedPageOver = true;
    keyword = CardListRules::TrimStart(text);
    // Another key restarts the wait: "a" and then "ab" within the delay send one search, for "ab".
    // Emptied text is searched too, which brings the unfiltered cards back.
    engine::CancelInvoke(*this, SMALL_CARD_VIEW_DELAYED_SEARCH);
    engine::Invoke(*this, SMALL_CARD_VIEW_DELAYED_SEARCH, CardListRules::SEARCH_DELAY, [this] { DelayedSearch(); });
}

void SmallCardView::DelayedSearch() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    CardBody body;
    body.attributes.collections = {collectionId};
    body.attributes.groups = {groupId};
    body.attributes.usr_crds_cnt = 1;
    body.attributes.keyword = keyword;
    Spinner::Current().StartOnTop();
    CollectionAPI(api).GetAllUserCardsWithMeta(body, true, "0", "0",
                                 [self = engine::Ref(this), asked = keyword](bool success, std::vector<MetaCards> rows,
                                                                             std::string, bool isTimeout) {
                                     MainThreadQueue::Enqueue([=] {
                                         if (!self) return;
                                         // Comes before the check for an older search, so that the
                                         // spinner started for a dropped request is stopped as
                                         // well.
                                         Spinner::Current().Stop();
                                         // For example, the reply to "re" is dropped if "red" was
                                         // typed in the meantime.
                                         if (asked != self->keyword) return;  // an older search
                                         if (!success) {
                                             if (isTimeout) ShowTimeoutAlert([self] { if (self) self->DelayedSearch(); });
                                             return;
                                         }
                                         std::vector<Card> cards;
                                         for (const MetaCards& meta : rows) cards.push_back(CreateCardModelFromNeedCards(meta));
                                         self->OnNeedSearch(asked, std::move(cards));
                                     });
                                 });
}

void SmallCardView::OnNeedSearch(const std::string& asked, std::vector<Card> rows) {
    // Counted before the tile is added, so the paging flag and the no-data text go by real cards.
    const std::size_t found = rows.size();
    if (panel) {
        CardListRules::MarkWished(rows, panel->wishCards);
        // Paging resumes just after a blank search that filled a page: found equal to PAGE_SIZE
        // gives false, one card less gives true. A search with text, or one without results, has
        // no further pages.
        panel->paging.isNeedPageOver =
            asked.empty() && found > 0 ? found < static_cast<std::size_t>(CardListRules::PAGE_SIZE) : true;
    }
    rows.insert(rows.begin(), CardListRules::BuyPackTile(collectionId, groupId));
    items = rows;
    haveCards = std::move(rows);
    if (!IsNeedTab()) return SearchOwned(asked);
    ShowRows(true, true);
    // The tile makes a full page PAGE_SIZE + 1 rows, hence the strict comparison. The last card's
    // time then becomes the cursor from which FetchNeed goes on.
    if (panel && items.size() > static_cast<std::size_t>(CardListRules::PAGE_SIZE))
        panel->paging.timestampForNeedCards = items.back().created_date_time;
    if (noDataText) noDataText->SetText(NO_CARDS);
    ShowNoData(found == 0);
}

// Second request of an ALL tab search. It starts no spinner, so its reply stops none; a timeout
// goes back to DelayedSearch and repeats both requests.
void SmallCardView::SearchOwned(const std::string& asked) {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    FilterBody body;
    body.attributes.collections = collectionId;
    body.attributes.groups = {groupId};
    body.attributes.sortBy = 0;
    body.attributes.sortOrder = 0;
    body.attributes.usr_crds_cnt = 1;
    body.attributes.keyword = asked;
    CollectionAPI(api).GetAllUserCardMetas(body, 0, CardListRules::PAGE_SIZE,
                             [self = engine::Ref(this), asked](bool success, std::string, std::vector<Card> rows,
                                                               bool isTimeout) {
                                 MainThreadQueue::Enqueue([=]() mutable {
                                     if (!self || asked != self->keyword) return;
                                     if (success) return self->OnOwnedSearch(asked, std::move(rows));
                                     if (isTimeout) ShowTimeoutAlert([self] { if (self) self->DelayedSearch(); });
                                 });
                             });
}

void SmallCardView::OnOwnedSearch(const std::string&, std::vector<Card> rows) {
    CardListRules::MarkOwned(rows);
    haveCards = rows;
    items = std::move(rows);
    ShowRows(true, true);
    ShowNoData(items.empty());
}

void SmallCardView::OnWishList(bool added, const Card& card) {
    bool changed = false;
    // Both the search result and the panel's list are updated, as the grid may be showing either
    // and can switch between them later.
    for (std::vector<Card>* rows : {&items, panel ? &panel->ListOf(tableView ? tableView->table : 0) : nullptr}) {
        if (!rows) continue;
        if (Card* row = RowWithMeta(*rows, card.card_meta_id)) {
            row->wishIt = added;
            changed = true;
        }
    }
    // The ALL and NEED views both hear the event; passing it on from the NEED tab alone changes
    // the panel's wishCards once and not twice.
    if (IsNeedTab() && panel) panel->OnWishlistAction(added, card);
    if (changed && gameObject().activeInHierarchy()) ShowRows(tableView && tableView->isSearchOn, false);
}

// Heard while the view is enabled, since the subscription is renewed in OnEnable and released in
// OnDisable.
void SmallCardView::OnKeepSafe(bool added, const Card& card) {
    for (std::vector<Card>* rows : {&items, panel ? &panel->ListOf(tableView ? tableView->table : 0) : nullptr}) {
        if (!rows) continue;
        if (Card* row = RowWithMeta(*rows, card.card_meta_id)) row->keep_safe = added;
    }
    ShowRows(tableView && tableView->isSearchOn, false);
}

}  // namespace game
