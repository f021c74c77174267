#pragma once

#include "src/model/DealRecords.h"
#include "src/model/Reward.h"

#include <optional>
#include <string>
#include <vector>

// The texts of the deal cells, the home deal tile and the deal confirmation.
namespace game::DealTexts {

inline constexpr char NO_ACTIVE_DEALS[] = "No Active Deals";
inline constexpr char OUT_OF_STOCK[] = "This item is out of stock";
inline constexpr int SECONDS_A_DAY = 24 * 3600;

// One line per rule, in order: a line break, 32 spaces and the count with its noun in the
// highlight colour; a rule of another or no type adds nothing.
std::string RewardDescription(const std::vector<DealsReward>& rules);
// A day or more left: the days begun, "1 Day" or "N Days"; nothing under a day.
std::optional<std::string> DaysText(int remainingSeconds);
// "hh:mm:ss".
std::string Clock(int hours, int minutes, int seconds);
// "$ 4.99" on a store deal, "$4.99" on the home tile.
std::string StorePrice(double price);
std::string TilePrice(double price);
// The confirmation of a store deal: name, price, then its content lines.
std::string PurchaseDescription(const StoreDealData& deal);

}  // namespace game::DealTexts
