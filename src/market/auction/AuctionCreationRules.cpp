/*
 * Holds the decisions and wording for putting up an auction, apart from any screen: whether a new
 * one may start, what the fee summary and limit alert say, where the buy-now picker moves and how
 * the status advances. The free functions work from their arguments alone and hand back a result
 * for the caller to apply. ListingFeeHold is the one piece with state, and it returns coin amounts
 * without changing a balance itself.
 */
#include "src/market/auction/AuctionCreationRules.h"

#include <algorithm>

namespace game {

namespace {

std::string GoldSpaced(const std::string& text) { return "<color=#FFC500FF> " + text + "</color>"; }

}  // namespace

AuctionCreateGuard CheckAuctionCreate(bool registered, bool vip, const AuctionBaseData& fees, int coins, int cards) {
    if (!registered) return AuctionCreateGuard::Register;
    if (!vip && fees.todays_count >= fees.per_day_limit) return AuctionCreateGuard::DailyLimit;
    // A balance equal to the fee is enough.
    if (coins < fees.listing_fees) return AuctionCreateGuard::NeedCoins;
    return cards >= 1 ? AuctionCreateGuard::Create : AuctionCreateGuard::NoCards;
}

std::string AuctionFeeText(const AuctionBaseData& fees) {
    return "CREATE AN AUCTION FOR " + GoldSpaced(std::to_string(fees.listing_fees) + " ") + " COINS\n FEATURE AN AUCTION FOR " +
           GoldSpaced(std::to_string(fees.feature_fees) + " ") + " COINS\nAUCTION SALE FEE: " +
           GoldSpaced(std::to_string(fees.deduction_per) + "%") + " OF SALE AMOUNT\n" +
           GoldSpaced(std::to_string(fees.no_bid_refund_per) + "%") + " REFUND OF LISTING FEE IF NO BIDS";
}

std::string AuctionLimitText(int perDayLimit) {
    return "DAILY AUCTION LIMIT REACHED\n" + GoldSpaced(std::to_string(perDayLimit) + " AUCTION ") +
           "\nBECOME A VIP USERS TO ACCESS UNLIMITED AUCTIONS";
}

std::optional<int> BuyNowPositionAfter(const std::vector<int>& sellList, int minimum, int buyNow) {
    // With {100, 200, 300}, a minimum of 200 and a buy-now of 100, found is index 1 and the result
    // 2. A minimum of 300 gives 3, past the end, so the picker stays.
    if (minimum < buyNow) return std::nullopt;
    const auto found = std::find(sellList.begin(), sellList.end(), minimum);
    const int next = found == sellList.end() ? 0 : static_cast<int>(found - sellList.begin()) + 1;
    if (next >= static_cast<int>(sellList.size())) return std::nullopt;
    return next;
}

MinimumChoice AfterMinimum(AuctionStatus status, bool tutorial) {
    if (status != AuctionStatus::PlacedCard && status != AuctionStatus::SellValueSet) return {status};
    if (!tutorial) return {AuctionStatus::SellValueSet, true, false};
    // The tutorial halts at BaseValueSet to make the buy-now price a step of its own; a later
    // change of the minimum must not undo SellValueSet.
    return {status == AuctionStatus::SellValueSet ? status : AuctionStatus::BaseValueSet, true, true};
}

BuyNowChoice AfterBuyNow(AuctionStatus status, bool tutorial) {
    if (tutorial && status == AuctionStatus::BaseValueSet) return {AuctionStatus::SellValueSet, true};
    if (!tutorial && status == AuctionStatus::SellValueSet) return {status, true};
    return {status, false};
}

int ListingFeeHold::Take(int fee) {
    if (_held > 0 || fee <= 0) return 0;
    _held = fee;
    return fee;
}

int ListingFeeHold::GiveBack() {
    const int held = _held;
    _held = 0;
    return held;
}

}  // namespace game
