/*
 * Works out what an auction shows from its status, its bids and its remaining seconds, and turns
 * that into the countdown or status text. AuctionTime leaves the clock arithmetic to
 * ClockCountdown's helpers, and the expiry rule reads the parts it splits off.
 */
#include "src/market/auction/AuctionDisplayState.h"

#include "src/base/ClockCountdown.h"
#include "src/model/TradeState.h"

#include <algorithm>

namespace game {

AuctionTime AuctionTime::Split(int remainingTime) {
    const ClockCountdown clock = ClockCountdown::From(remainingTime);
    return {clock.hours, clock.minutes, clock.seconds};
}

bool AuctionTime::Tick() { return TickClock(h, m, s); }

std::string AuctionTime::Text() const { return ClockText(h, m, s); }

EAuctionDisplay AuctionDisplayState(const AuctionData& auction, int remainingTime) {
    // This comes before the status tests. With no time left but one bid, the status alone decides,
    // and a status other than expired or completed still gives Running.
    if (ExpiredWithoutBids(auction, remainingTime)) return EAuctionDisplay::Expired;
    if (SameStatus(auction.status, "expired")) return EAuctionDisplay::Expired;
    if (SameStatus(auction.status, "completed")) return EAuctionDisplay::Completed;
    return EAuctionDisplay::Running;
}

bool ExpiredWithoutBids(const AuctionData& auction, int remainingTime) {
    const AuctionTime time = AuctionTime::Split(remainingTime);
    // Testing for 0 or less also covers a negative time: -5 seconds splits into 0, 0 and -5.
    return time.h <= 0 && time.m <= 0 && time.s <= 0 && auction.bids.empty() && !SameStatus(auction.status, "completed");
}

std::string AuctionStatusText(EAuctionDisplay state, const AuctionData& auction, const std::string& viewerId) {
    switch (state) {
        case EAuctionDisplay::Expired: return "EXPIRED";
        case EAuctionDisplay::Validating: return "VALIDATING";
        case EAuctionDisplay::Running: return "";
        case EAuctionDisplay::Completed: break;
    }
    // One matching bid of the viewer is enough, whatever became of the viewer's other bids.
    const bool won = std::any_of(auction.bids.begin(), auction.bids.end(), [&](const AuctionBids& bid) {
        return bid.user_info.user_id == viewerId && (SameStatus(bid.status, "buyer") || SameStatus(bid.status, "successful"));
    });
    if (auction.user_info.user_id == viewerId || won || auction.bids.empty()) return "COMPLETED";
    return "COMPLETED-\nBID REJECTED";
}

}  // namespace game
