/*
 * Works out the seconds left on an auction and puts its bids in order.
 */
#include "src/model/AuctionData.h"

#include <algorithm>

namespace game {

int AuctionData::RemainingTime(std::int64_t now) const {
    // Clamped before narrowing, so a far-off expires_at cannot wrap round and change sign.
    return static_cast<int>(std::clamp<std::int64_t>(expires_at - now, INT32_MIN, INT32_MAX));
}

void AuctionData::SortBids() {
    // Stable, so equal bids keep their earlier order.
    std::stable_sort(bids.begin(), bids.end(),
                     [](const AuctionBids& a, const AuctionBids& b) { return a.bid_coins > b.bid_coins; });
}

}  // namespace game
