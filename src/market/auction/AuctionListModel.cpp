/*
 * Keeps the loaded auctions of one list and fetches further pages as the grid nears its end.
 * Searches, filters and reloads go through GetAuctionsList, scrolling goes through OnAPICall, and
 * both end in Request, whose reply OnReply stores before it tells the hooks. The generation number
 * ties a reply to the search that asked for it.
 */
#include "src/market/auction/AuctionListModel.h"

#include "src/market/compose/PickerRules.h"

#include <algorithm>
#include <utility>

namespace game {

AuctionListModel::AuctionListModel(EAuctionType type, Fetch fetch, Hooks hooks)
    : _type(type), _fetch(std::move(fetch)), _hooks(std::move(hooks)) {
    auctionBody.attributes.sortBy = 1;
    auctionBody.attributes.sortOrder = 1;
}

void AuctionListModel::GetAuctionsList() {
    _cursor = 0;
    _pagingOver = false;
    // Replies still under way carry the older number, and OnReply drops them.
    ++_generation;
    Request(true);
}

void AuctionListModel::OnAPICall() {
    if (_pagingOver || _inFlight) return;
    Request(false);
}

void AuctionListModel::Request(bool firstPage) {
    if (!_fetch) return;
    // Set before the fetch, because a fetch that replies at once clears it again in OnReply.
    _inFlight = true;
    if (_hooks.spinner) _hooks.spinner(true);
    auctionBody.attributes.is_featured = _type == EAuctionType::FeaturedAuction;
    std::weak_ptr<bool> alive = _alive;
    const int generation = _generation;
    _fetch(auctionBody, _cursor, _search,
           [this, alive, firstPage, generation](bool success, std::vector<AuctionData> page, bool timeout) {
               // The reply may come after the model is destroyed; _alive has then expired and no
               // member is touched.
               if (!alive.lock()) return;
               OnReply(firstPage, generation, success, std::move(page), timeout);
           });
}

void AuctionListModel::OnReply(bool firstPage, int generation, bool success, std::vector<AuctionData> page,
                               bool timeout) {
    if (_hooks.spinner) _hooks.spinner(false);
    if (generation != _generation) return;  // an older search's page
    _inFlight = false;
    if (!success) {
        if (timeout && _hooks.timedOut) {
            _hooks.timedOut([this, firstPage] { firstPage ? GetAuctionsList() : OnAPICall(); });
        }
        return;
    }
    if (!page.empty()) {
        // The cursor is read before the page's records are moved into the list below.
        const AuctionData& last = page.back();
        _cursor = _type == EAuctionType::MyAuction ? last.updated_at : last.expires_at;
    }
    // A page of 12 ends paging, while a full 30 leaves it open even if nothing follows; the next
    // page is then empty and ends it.
    _pagingOver = page.size() < static_cast<std::size_t>(MAX_AUCTIONS);
    if (firstPage) _auctions.clear();
    _auctions.insert(_auctions.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
    if (_hooks.changed) _hooks.changed(firstPage);
}

bool AuctionListModel::OnSearchEnter(const std::string& value) {
    _search = compose::TrimLeading(value);
    switch (compose::SearchStepFor(value)) {
        case compose::SearchStep::Now: GetAuctionsList(); return false;
        case compose::SearchStep::Delayed: return true;
        case compose::SearchStep::Nothing: return false;
    }
    return false;
}

void AuctionListModel::OnApplyFilter(const FilterBody& body) {
    auctionBody = body;
    GetAuctionsList();
}

void AuctionListModel::DeletedAuction(const std::string& auctionId) {
    auto found = std::find_if(_auctions.begin(), _auctions.end(), [&](const AuctionData& a) { return a._id == auctionId; });
    if (found == _auctions.end()) return;
    _auctions.erase(found);
    if (_hooks.changed) _hooks.changed(true);
}

void AuctionListModel::OnBind(int position) {
    // With 30 auctions this is position 27. Position 0 is left out, so a list of three does not
    // ask at its first tile.
    if (position != 0 && position == static_cast<int>(_auctions.size()) - 3) OnAPICall();
}

}  // namespace game
