#pragma once

#include "src/model/AuctionData.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// What a tap on PLACE BID or BUY NOW leads to, checked in this order.
enum class EBidStep { Register, BelowMinimum, NotAboveCurrent, BuyNow, NeedCoins, Confirm };

struct BidWarning {
    static constexpr const char* TITLE = "WARNING";
    static constexpr const char* BELOW_MINIMUM = "YOU CAN'T PLACE A LOWER BID THAN THE MINIMUM BID";
    static constexpr const char* NOT_ABOVE_CURRENT = "YOU CAN ONLY PLACE A GREATER BID THAN THE CURRENT BID";
};

// The auction's current price for bidding: the top bid, else the minimum bid.
struct BidPrice {
    int currentBidPrice = 0;
    bool isCurrentBidAllowed = true;  // no bids yet: a bid equal to the minimum is allowed
};
// bids sorted highest first.
BidPrice CurrentBidPrice(const AuctionData& auction);

// A bid of value: a pick at or above the buy-now price becomes the buy.
EBidStep PlaceBidStep(int value, const BidPrice& price, int buyNowCoins, int coins, bool registered);
// BUY NOW at the buy-now price.
EBidStep BuyNowStep(int buyNowCoins, int coins, bool registered);

// The positions of the ascending prices the picker offers, first and last included: from the
// current price (the next value above it once someone bid, or when it is not a value of prices)
// to the buy-now price, which alone is offered once the price reaches it; nothing when the
// buy-now price is not a value of prices.
struct PickerRange {
    std::size_t start = 0;
    std::size_t end = 0;
};
std::optional<PickerRange> BidPickerRange(const std::vector<int>& prices, const BidPrice& price, int buyNowCoins);

// The preference that marks the seller's notice about auctionId as shown on this device.
std::string AuctionNoticeKey(const std::string& auctionId);

}  // namespace game
