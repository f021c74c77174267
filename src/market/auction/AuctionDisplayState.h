#pragma once

#include "src/model/AuctionData.h"

#include <string>

namespace game {

// What an auction tile or details screen shows, decided once when the auction is shown.
enum class EAuctionDisplay { Running, Expired, Completed, Validating };

// Hours, minutes and seconds of a remaining time, counted down a second at a time.
struct AuctionTime {
    // Each part truncated toward zero, so a negative time gives parts of 0 or less.
    static AuctionTime Split(int remainingTime);
    // One second less; false (and the countdown over) when no time was left to take.
    bool Tick();
    // "HH:MM:SS", at least two digits each.
    std::string Text() const;

    int h = 0;
    int m = 0;
    int s = 0;
};

// Expired when no time is left and nobody bid (unless completed), or by status; Completed by
// status; else Running. Status texts compare without regard to letter case.
EAuctionDisplay AuctionDisplayState(const AuctionData& auction, int remainingTime);
// The first of those rules: no time left, no bid and not completed, whatever else the status
// says. Only such an auction tells its seller that the listing fee comes back.
bool ExpiredWithoutBids(const AuctionData& auction, int remainingTime);

// "EXPIRED", "VALIDATING", "COMPLETED" or "COMPLETED-\nBID REJECTED" for the viewer; Running
// has no text of its own (the countdown shows).
std::string AuctionStatusText(EAuctionDisplay state, const AuctionData& auction, const std::string& viewerId);

}  // namespace game
