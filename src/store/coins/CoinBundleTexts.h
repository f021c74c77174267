#pragma once

#include "src/model/CoinsBundle.h"

#include <string>

// The texts of a coin bundle's cell and of its confirmation.
namespace game::CoinBundleTexts {

// The VIP badge: hours under a day, else whole days; the daily-bonus part only with a
// multiplier above 1.
std::string VipText(int vipHours, float multiplier);
// "2x"; the multiplier as the shortest decimal that reads back as it.
std::string MultiplierText(float multiplier);
std::string OfferTag(int discPct);
// "$" and the price.
std::string Price(double price);
// The confirmation's description: name, quantity and cost.
std::string Confirmation(const CoinsBundle& bundle);

}  // namespace game::CoinBundleTexts
