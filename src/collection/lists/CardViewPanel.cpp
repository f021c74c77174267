/*
 * Opens one sub-collection in three tab grids, or a plain card list when no NEED rows are given.
 * SetData stores what it was handed and LoadWishList asks for the wishes; the reply, run on the
 * main thread, reaches OnWishList, which marks the rows, builds the ALL list, fills the tab views
 * and selects HAVE. The grids keep no rows of their own choosing: the hooks set in Awake read the
 * panel's lists, or a view's search result, at the time of the call. Changing a list therefore has
 * to be followed by a rebuild or refresh of the grid that shows it.
 */
#include "src/collection/lists/CardViewPanel.h"

#include "src/base/MainThreadQueue.h"
#include "src/collection/album/AlbumView.h"
#include "src/collection/lists/BookmarkView.h"
#include "src/collection/CardPanels.h"
#include "src/collection/lists/GridExample.h"
#include "src/collection/cards/SmallCardCell.h"
#include "src/collection/lists/SmallCardView.h"
#include "src/collection/lists/SmallHaveCardView.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/collection/CollectionAPI.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

// Both arrays are indexed by tab number, so their order must stay ALL, HAVE, NEED, like allTabs.
constexpr const char* PAGES[] = {"Cards_ALL", "Cards_HAVE", "Cards_NEED"};
constexpr const char* ACTIVITIES[] = {"AllScreen", "HaveScreen", "NeedScreen"};

// A number other than HAVE or NEED gives the ALL view. The result is null when the template left
// that view unset, so callers test it.
CardTabView* ViewOf(const CardViewPanel& panel, int table) {
    switch (table) {
        case CardPanelPaging::HAVE: return panel.haveCardsTableViewPanel.get();
        case CardPanelPaging::NEED: return panel.needCardTableViewPanel.get();
        default: return panel.allCardsTableViewPanel.get();
    }
}

}  // namespace

void CardViewPanel::Awake() {
    MosvalBase::Awake();
    for (int table = 0; table < 3; ++table) {
        CardTabView* view = ViewOf(*this, table);
        if (!view) continue;
        view->panel = this;
        if (GridExample* grid = view->tableView.get()) WireGrid(*grid);
    }
}

// Gives the grid its hooks into the panel. They hold refs and test them on each run, because a
// grid may call them after the panel or the grid is gone.
void CardViewPanel::WireGrid(GridExample& grid) {
    grid.adataObject = this;
    engine::Ref<GridExample> gridRef(&grid);
    // Returns a pointer to the live list, not a copy, and reads the table number and search flag
    // on each call. Switching between search result and full list thus needs no new wiring.
    grid.ownerList = [self = engine::Ref(this), gridRef]() -> std::vector<Card>* {
        if (!self || !gridRef) return nullptr;
        if (gridRef->isSearchOn && gridRef->tabView) return &gridRef->tabView->items;
        return &self->ListOf(gridRef->table);
    };
    grid.imageUrl = [](const Card& card) { return card.isDummy ? std::string() : card.thumb_image_url; };
    grid.bindItem = [self = engine::Ref(this), gridRef](TableViewCell& cell, Card& card, int index) {
        if (!self || !gridRef) return;
        if (auto* tile = cell.gameObject().GetComponent<SmallCardCell>()) tile->LoadNew(card, index, true, gridRef->Table(), nullptr);
        // Filling a cell is what drives paging: OnCellFilled decides from the index whether the
        // next page is due.
        self->OnCellFilled(*gridRef, index);
    };
    grid.onEnabled = [self = engine::Ref(this)](GridExample& enabled) {
        if (self) self->OnGridEnabled(enabled);
    };
}

std::vector<Card>& CardViewPanel::ListOf(int table) {
    switch (table) {
        case CardPanelPaging::HAVE: return haveCardsListNew;
        case CardPanelPaging::NEED: return needCardsListNew;
        default: return allCardsListNew;
    }
}

// Runs when a tab's grid is switched on, which is how a freshly shown tab draws its rows. The
// paging state is told the sizes of both halves whichever tab it was, since the ALL tab pages
// through HAVE and NEED together.
void CardViewPanel::OnGridEnabled(GridExample& grid) {
    const std::vector<Card>& rows = ListOf(grid.table);
    paging.OnGridEnabled(grid.table, allCardsListNew.size(), haveCardsListNew.size(), needCardsListNew);
    if (!rows.empty()) grid.Refresh(false, false);
    if (CardTabView* view = ViewOf(*this, grid.table)) view->ShowNoData(grid.Data().Count == 0);
}

// A missing needCardsList means list mode; an empty one still opens the sub-collection, as one
// with nothing left to need. CallAllUserAPI passes this panel's own id and name fields back in by
// reference, so these assignments must also work when source and target are the same string.
void CardViewPanel::SetData(std::optional<std::vector<Card>> needCardsList, std::vector<Card> userCardList,
                            bool canShowSort, const std::string& collectionId, const std::string& groupId,
                            const std::string& collectionName, const std::string& subCollectioName) {
    _collectionName = collectionName;
    _groupName = subCollectioName;
    if (!needCardsList) {
        bookMarkList = std::move(userCardList);
        OpenListMode(canShowSort);
        return;
    }
    if (!needCardsList->empty()) groupName = needCardsList->front().group_name;
    _collectionId = collectionId;
    _groupId = groupId;
    // Kept without wish marks or buy-pack tile, so that OnWishList can build the NEED rows from a
    // clean copy.
    _openingNeed = std::move(*needCardsList);
    haveCardsListNew = std::move(userCardList);
    totalHaveCards = totalHaveCardsWithoutDups = static_cast<int>(haveCardsListNew.size());
    // Page number, cursor and page-over flags belong to the sub-collection shown before; left in
    // place, they would make the new one start mid-way or not page at all.
    paging = CardPanelPaging{};
    LoadWishList();
}

void CardViewPanel::LoadWishList() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    Spinner::Current().StartOnTop();
    CollectionAPI(api).GetAllWishlistCard(1, [self = engine::Ref(this)](bool success, std::vector<Card> wishes, bool isTimeout) {
        // The reply is moved to the main thread before it touches the panel. The job is mutable so
        // that it can move the wishes on rather than copy them.
        MainThreadQueue::Enqueue([self, success, wishes = std::move(wishes), isTimeout]() mutable {
            if (self) self->OnWishList(success, std::move(wishes), isTimeout);
        });
    });
}

// Finishes the opening that SetData began. On failure the views are not filled and no tab is
// selected; a timeout offers to load the wish list again.
void CardViewPanel::OnWishList(bool success, std::vector<Card> wishes, bool isTimeout) {
    Spinner::Current().Stop();
    if (!success) {
        if (isTimeout) ShowTimeoutAlert([self = engine::Ref(this)] { if (self) self->LoadWishList(); });
        return;
    }
    wishCards = std::move(wishes);
    std::vector<Card> needRows = _openingNeed;
    // Marks go on before AllRows joins the two lists, so that the ALL rows carry them too.
    CardListRules::MarkWished(needRows, wishCards);
    CardListRules::MarkOwned(haveCardsListNew);
    // The buy-pack tile leads the NEED rows while onboarding runs, even if there are none. After
    // onboarding an empty NEED list stays empty, so a complete sub-collection shows no tile.
    if (!GameServices::Current().OnboardingFinished() || !needRows.empty())
        needRows.insert(needRows.begin(), CardListRules::BuyPackTile(_collectionId, _groupId));
    needCardsListNew = std::move(needRows);
    allCardsListNew = CardListRules::AllRows(haveCardsListNew, needCardsListNew);
    ReportPercent();
    if (allCardsTableViewPanel) allCardsTableViewPanel->SetData(allCardsListNew, _collectionName, _groupName);
    if (needCardTableViewPanel) needCardTableViewPanel->SetData(needCardsListNew, _collectionName, _groupName);
    if (haveCardsTableViewPanel)
        haveCardsTableViewPanel->SetData(haveCardsListNew, _collectionId, _groupId, _collectionName, _groupName);
    ShowTabs(true);
    // SelectTab ignores a toggle that is off, so HAVE must be on first. It is set without
    // notifying because the next line makes the call itself.
    if (allTabs[CardPanelPaging::HAVE]) allTabs[CardPanelPaging::HAVE]->SetIsOnWithoutNotify(true);
    SelectTab(CardPanelPaging::HAVE);
}

void CardViewPanel::ReportPercent() const {
    AlbumView* album = engine::GameObject::FindObjectOfType<AlbumView>();
    if (!album) return;
    // The tile is not a missing card: with 11 NEED rows led by the tile, 10 are counted. The
    // subtraction can't wrap below zero, as a list that starts with the tile has at least one row.
    const std::size_t missing = needCardsListNew.size() - (CardListRules::StartsWithBuyPack(needCardsListNew) ? 1 : 0);
    album->percent = CardListRules::CompletionPercent(haveCardsListNew.size(), missing);
    album->groupId = _groupId;
}

void CardViewPanel::ShowTabs(bool tabs) {
    if (tabPanel) tabPanel->SetActive(tabs);
    if (bookmarkPanel) bookmarkPanel->SetActive(!tabs);
}

// Looks the list view up by path and remembers it, so that a later SetAlbum can reach it.
void CardViewPanel::OpenListMode(bool canShowSort) {
    ShowTabs(false);
    engine::GameObject* list = gameObject().FindChild(LIST_VIEW_PATH);
    auto* view = list ? list->GetComponent<BookmarkView>() : nullptr;
    if (!view) return;
    bookmarkTableViewPanel = view;
    const float y = CardPanels::OnCardHunterScreen() ? -1587.0f : -1466.0f;
    view->SetData(bookMarkList, canShowSort, y, _collectionName);
}

void CardViewPanel::SetAlbum(const std::vector<Album>& albums) {
    if (bookmarkTableViewPanel) bookmarkTableViewPanel->SetAlbum(albums);
}

// Ignores a number out of range, a missing toggle and a toggle that is off, so PAGES and
// ACTIVITIES are indexed safely within bounds below.
void CardViewPanel::SelectTab(int type) {
    if (type < 0 || type >= static_cast<int>(allTabs.size()) || !allTabs[type] || !allTabs[type]->isOn()) return;
    for (int table = 0; table < 3; ++table) {
        CardTabView* view = ViewOf(*this, table);
        if (!view) continue;
        const bool chosen = table == type;
        if (!chosen) {
            view->gameObject().SetActive(false);
            continue;
        }
        view->ResetSearchAndViewPort();
        // Must be read before SetActive. A hidden view draws its rows through the grid's enable
        // hook once activated; one that was already active gets no such event and needs ShowRows.
        // The search flag is cleared first because that hook reads rows through ownerList.
        const bool wasShown = view->gameObject().activeSelf();
        if (view->tableView) view->tableView->isSearchOn = false;
        view->gameObject().SetActive(true);
        if (wasShown) view->ShowRows(false, false);
    }
    if (!groupName.empty()) {
        AnalyticsManager::FirePage(PAGES[type], groupName);
        AnalyticsManager::FireActivity(ACTIVITIES[type]);
    }
    if (tabSelectionTrans && allTabs[type]) {
        const float x = allTabs[type]->transform().localPosition().x;
        engine::Tweens::MoveAnchored(*tabSelectionTrans, {x, tabSelectionTrans->anchoredPosition().y}, 0.2f);
    }
}

// Keeps wishCards in step with the user's changes, since NEED pages and searches that arrive later
// take their wish marks from it. Removal goes by card_meta_id and does nothing when no wish
// matches.
void CardViewPanel::OnWishlistAction(bool isAdded, const Card& card) {
    if (isAdded) {
        wishCards.push_back(card);
        return;
    }
    const auto found = std::find_if(wishCards.begin(), wishCards.end(),
                                    [&](const Card& wish) { return wish.card_meta_id == card.card_meta_id; });
    if (found != wishCards.end()) wishCards.erase(found);
}

}  // namespace game
