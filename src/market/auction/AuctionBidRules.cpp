#include "src/market/auction/AuctionBidRules.h"

#include <algorithm>

namespace game {

BidPrice CurrentBidPrice(const AuctionData& auction) {
    if (auction.bids.empty()) return {auction.b_price, true};
    const auto top = std::max_element(auction.bids.begin(), auction.bids.end(),
                                      [](const AuctionBids& a, const AuctionBids& b) { return a.bid_coins < b.bid_coins; });
    return {top->bid_coins, false};
}

EBidStep PlaceBidStep(int value, const BidPrice& price, int buyNowCoins, int coins, bool registered) {
    if (!registered) return EBidStep::Register;
    if (price.isCurrentBidAllowed && value < price.currentBidPrice) return EBidStep::BelowMinimum;
    if (!price.isCurrentBidAllowed && value <= price.currentBidPrice) return EBidStep::NotAboveCurrent;
    if (value >= buyNowCoins) return BuyNowStep(buyNowCoins, coins, registered);
    if (coins < value) return EBidStep::NeedCoins;
    return EBidStep::Confirm;
}

EBidStep BuyNowStep(int buyNowCoins, int coins, bool registered) {
    if (!registered) return EBidStep::Register;
    if (coins < buyNowCoins) return EBidStep::NeedCoins;
    return EBidStep::BuyNow;
}

std::optional<PickerRange> BidPickerRange(const std::vector<int>& prices, const BidPrice& price, int buyNowCoins) {
    const auto last = std::find(prices.begin(), prices.end(), buyNowCoins);
    if (last == prices.end()) return std::nullopt;
    // The ascending list's first value the bid may take: the price itself while it may be matched,
    // else the next above it, also when the price falls between the list's values; buy now at most.
    const auto first = price.isCurrentBidAllowed ? std::lower_bound(prices.begin(), last, price.currentBidPrice)
                                                 : std::upper_bound(prices.begin(), last, price.currentBidPrice);
    return PickerRange{static_cast<std::size_t>(first - prices.begin()), static_cast<std::size_t>(last - prices.begin())};
}

std::string AuctionNoticeKey(const std::string& auctionId) { return "Auction" + auctionId; }

}  // namespace game
