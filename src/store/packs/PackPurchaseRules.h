#pragma once

#include "src/model/PackDetail.h"

#include <string>

namespace game {

// The texts and the request body of buying a pack with coins, apart from the cell.
namespace PackPurchaseRules {

constexpr int MAX_QUANTITY = 5;
constexpr const char* NOT_ENOUGH_COINS = "YOU DON'T HAVE ENOUGH COINS TO BUY THE PACKS";
constexpr const char* NOT_AVAILABLE = "REQUIRED QUANTITY OF PACKS IS NOT AVAILABLE";

std::string MaximumNotice();
// The first 35 characters cut back to their last space with "...", or the whole text.
std::string ShortDescription(const std::string& description);
// The price with no trailing zeros.
std::string PriceText(double price);
// The confirmation's description, with its colour tags.
std::string Confirmation(const PackDetail& pack, int quantity);
// The purchase body {"attributes": {...}}; the dynamic figures go only with a dynamic pack.
std::string PurchaseBody(const PackDetail& pack, int quantity, int remainingCount, int percent);
// The sale countdown: "HH:MM:SS" below a day, else " N DAY(S)[ H HOURS]" with its leading blank.
std::string CountdownText(int hours, int minutes, int seconds);
// All sold or used, for a pack that is not dynamic.
bool SoldOut(const PackDetail& pack);
// The cell's badges: "{0}% OFF" on offer, else the one-time badge; neither on a sold-out pack.
struct Badges {
    bool offer = false;
    std::string offerText;
    bool oneTime = false;
};
Badges BadgesFor(const PackDetail& pack);
// Coins a purchase costs, truncated to whole coins.
int Cost(const PackDetail& pack, int quantity);

}  // namespace PackPurchaseRules

}  // namespace game
