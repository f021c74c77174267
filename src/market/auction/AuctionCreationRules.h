#pragma once

#include "src/model/AuctionBaseData.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// The progress of a new auction; the centre icon reads it.
enum class AuctionStatus { NotPlacedCard = 0, PlacedCard = 1, BaseValueSet = 2, SellValueSet = 3 };

// What the create entry of the auction scene does, the first that applies.
enum class AuctionCreateGuard { Register, DailyLimit, NeedCoins, Create, NoCards };

AuctionCreateGuard CheckAuctionCreate(bool registered, bool vip, const AuctionBaseData& fees, int coins, int cards);

// The fee summary of the auction scene.
std::string AuctionFeeText(const AuctionBaseData& fees);
// The text of the "AUCTION LIMIT" alert.
std::string AuctionLimitText(int perDayLimit);

// The minimum picker chose minimum while the buy-now picker shows buyNow: the buy-now position
// to move to (the entry after minimum in sellList, the first when minimum is not in it), or
// none when it stays.
std::optional<int> BuyNowPositionAfter(const std::vector<int>& sellList, int minimum, int buyNow);

// The status after a minimum was chosen; showSell tells whether the buy-now picker shows.
struct MinimumChoice {
    AuctionStatus status;
    bool showSell = false;
    bool tutorialStep = false;  // the tutorial's next hint
};
MinimumChoice AfterMinimum(AuctionStatus status, bool tutorial);

// The status after a buy-now price was chosen; trigger when the centre animation plays.
struct BuyNowChoice {
    AuctionStatus status;
    bool trigger = false;
};
BuyNowChoice AfterBuyNow(AuctionStatus status, bool tutorial);

// The listing fee of one new auction, held from the confirmation until the server takes it:
// taken once however often the user confirms, and handed back when the server refuses the
// auction or the user leaves before it was created.
class ListingFeeHold {
public:
    // The coins to deduct now: fee, or 0 while a fee is held already.
    int Take(int fee);
    // The coins to give back: the held fee, or 0.
    int GiveBack();
    // The server created the auction: the fee is spent.
    void Settle() { _held = 0; }
    bool IsHeld() const { return _held > 0; }

private:
    int _held = 0;
};

}  // namespace game
