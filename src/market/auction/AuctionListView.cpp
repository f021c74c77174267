/*
 * Shows one kind of auction list as a grid of tiles kept in step with a lazily built
 * AuctionListModel. Search, filter, scroll and delete events go to the model; its changed hook
 * comes back to Reload, which matches the tiles to the model's auctions. InitializeView has to run
 * before an enable for that enable to fetch the list.
 */
#include "src/market/auction/AuctionListView.h"

#include "src/core/GameServices.h"
#include "src/market/MarketScreens.h"
#include "src/market/auction/AuctionAPI.h"
#include "src/market/auction/AuctionCell.h"
#include "src/market/compose/PickerRules.h"

#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"

namespace game {

// The model is built on first use with auction_type as it is then, so the type must be set before
// any call that reaches here. A later change of the field doesn't reach the model or its fetch.
AuctionListModel& AuctionListView::Model() {
    if (!_model) {
        AuctionListModel::Hooks hooks;
        // The weak-style check on self lets a change that arrives after the view is gone pass
        // without a Reload.
        hooks.changed = [self = engine::Ref(this)](bool) { if (self) self->Reload(); };
        hooks.timedOut = [](std::function<void()> reload) { market::TimedOut(std::move(reload)); };
        hooks.spinner = [](bool on) { on ? market::StartSpinner() : market::StopSpinner(); };
        const EAuctionType type = auction_type;
        auto fetch = [type](FilterBody& body, std::int64_t cursor, const std::string& keyword, AuctionListModel::Reply reply) {
            AuctionAPI(GameServices::Current().api())
                .GetAllAuction(body, std::to_string(cursor), std::to_string(AuctionListModel::MAX_AUCTIONS),
                               type == EAuctionType::FeaturedAuction ? "true" : "false", type, std::move(reply), keyword);
        };
        _model = std::make_unique<AuctionListModel>(type, std::move(fetch), std::move(hooks));
    }
    return *_model;
}

void AuctionListView::InitializeView() { isViewLoaded = true; }

// With the limit at 0.1, a position of 0.05 asks for a page and exactly 0.1 doesn't. An empty list
// asks for nothing, so scrolling can't start the first load.
void AuctionListView::OnScrolled(float verticalPosition) {
    // Near the end of the grid the next page comes, as the tile third from last would ask.
    if (verticalPosition < NEXT_PAGE_AT && !Model().Auctions().empty()) Model().OnAPICall();
}

void AuctionListView::Start() {
    MosvalBase::Start();
    // The user's own list filters by album and team; the others sort by price or time too. Both
    // park the closed panel with only its title above the bottom bar, as the trade lists do.
    const bool mine = auction_type == EAuctionType::MyAuction;
    _filter.Create(gameObject(), {mine ? TradeFilterPanel::MY_AUCTION : TradeFilterPanel::AUCTION, CLOSED_FILTER_Y, "Auction", 1, 1},
                   [self = engine::Ref(this)](FilterBody body, bool reset) {
                       if (self) self->OnApplyFilter(body, reset);
                   });
    // The object may be inactive by the time the panel is made, so its first state is taken from
    // the hierarchy.
    _filter.Show(gameObject().activeInHierarchy());
}

void AuctionListView::OnDisable() { _filter.Show(false); }

void AuctionListView::OnDestroy() {
    _filter.Destroy();
    MosvalBase::OnDestroy();
}

void AuctionListView::OnEnable() {
    MosvalBase::OnEnable();
    _filter.Show(true);
    // Until InitializeView has set the flag, an enable loads nothing. The owners use this: they
    // initialize the view, switch it off and enable it again after a delay.
    if (isViewLoaded) engine::Invoke(*this, "GetAuctionsList", 0, [this] { GetAuctionsList(); });
}

void AuctionListView::GetAuctionsList() { Model().GetAuctionsList(); }

// Each new value drops the pending search, so a run of keystrokes ends in one request,
// SEARCH_DELAY after the last value the model accepts.
void AuctionListView::OnSearchValue(const std::string& value) {
    engine::CancelInvoke(*this, "DelayedSearch");
    if (Model().OnSearchEnter(value)) {
        engine::Invoke(*this, "DelayedSearch", static_cast<float>(compose::SEARCH_DELAY), [this] { GetAuctionsList(); });
    }
}

void AuctionListView::OnApplyFilter(const FilterBody& body, bool) { Model().OnApplyFilter(body); }

void AuctionListView::DeletedAuction(const std::string& auctionId) { Model().DeletedAuction(auctionId); }

void AuctionListView::Reload() {
    const auto& auctions = Model().Auctions();
    if (noAuctionObject) noAuctionObject->SetActive(auctions.empty());
    // Surplus tiles go from the back, so with 5 tiles and 3 auctions the first three are kept and
    // bound anew.
    while (_tiles.size() > auctions.size()) {
        if (_tiles.back()) engine::Destroy(*_tiles.back());
        _tiles.pop_back();
    }
    // Without a cell template or a content parent no tile is made, and the loop ends instead of
    // running forever.
    while (_tiles.size() < auctions.size() && cellCache && content) {
        engine::GameObject& tile = engine::Instantiate(*cellCache, content.get());
        tile.SetActive(true);
        _tiles.emplace_back(&tile);
    }
    // The loops above leave at most as many tiles as auctions, so the tile index is in range for
    // both lists.
    for (std::size_t i = 0; i < _tiles.size(); ++i) {
        if (auto* cell = _tiles[i] ? _tiles[i]->GetComponent<AuctionCell>() : nullptr) cell->Load(auctions[i], this);
    }
}

}  // namespace game
