/*
 * Builds the texts of deals: reward lines, days left, clock and prices. PurchaseDescription joins
 * StorePrice and RewardDescription into the confirmation's text, while the other functions stand
 * alone and keep no state.
 */
#include "src/store/deals/DealTexts.h"

#include "src/base/ClockCountdown.h"
#include "src/base/TextCase.h"
#include "src/store/coins/CoinBundleTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace game::DealTexts {

namespace {

// Ties a reward type to the DealsReward field that holds its count and to its singular and plural
// words. A new type needs only a new row in NOUNS, with typ in capitals because it is compared
// with upper-cased input.
struct Noun {
    const char* typ;
    int DealsReward::*count;
    const char* one;
    const char* many;
};

// Coins read "Coins" at any count.
constexpr Noun NOUNS[] = {
    {"PACKS", &DealsReward::no_of_packs, "  Pack", "  Packs"},
    {"BOXES", &DealsReward::no_of_boxes, "  Box", "  Boxes"},
    {"SLEEVES", &DealsReward::b_cvrs, "  Sleeve", "  Sleeves"},
    {"HARD_COVERS", &DealsReward::i_cvrs, "  Hard Cover", "  Hard Covers"},
    {"BOOST", &DealsReward::boosts, "  Boost", "  Boosts"},
    {"BARS", &DealsReward::bars, "  Bar", "  Bars"},
    {"JUICES", &DealsReward::jucs, "  Juice", "  Juices"},
    {"COINS", &DealsReward::no_of_coins, "  Coins", "  Coins"},
};

constexpr char LINE_START[] = "\n                                <color=#FFDB2BFF>";  // 32 spaces

}  // namespace

std::string RewardDescription(const std::vector<DealsReward>& rules) {
    std::string text;
    for (const DealsReward& rule : rules) {
        const std::string typ = ToUpper(rule.typ);
        const auto noun = std::find_if(std::begin(NOUNS), std::end(NOUNS), [&](const Noun& n) { return typ == n.typ; });
        if (noun == std::end(NOUNS)) continue;
        // The member pointer picks the count for this type, so a "boxes" rule reads no_of_boxes: 1
        // gives "1  Box" and 3 gives "3  Boxes". A count of 0 takes the singular too.
        const int count = rule.*(noun->count);
        text += LINE_START + std::to_string(count) + (count < 2 ? noun->one : noun->many) + "</color>";
    }
    return text;
}

// An empty result tells DealCountdown to leave the day label: 86400 seconds give "1 Day", 86399
// give nothing.
std::optional<std::string> DaysText(int remainingSeconds) {
    if (remainingSeconds < SECONDS_A_DAY) return std::nullopt;
    // The days begun: exactly one day left reads one day, a day and a second two.
    const int days = remainingSeconds / SECONDS_A_DAY + (remainingSeconds % SECONDS_A_DAY > 0 ? 1 : 0);
    return std::to_string(days) + (days == 1 ? " Day" : " Days");
}

std::string Clock(int hours, int minutes, int seconds) { return ClockText(hours, minutes, seconds); }

std::string StorePrice(double price) { return fmt::format("$ {}", price); }

std::string TilePrice(double price) { return fmt::format("${}", price); }

// No line break is needed after the last label, since each reward line starts with its own.
std::string PurchaseDescription(const StoreDealData& deal) {
    return fmt::format("Deal Name : <color=#FFDB2BFF>{}</color>\nPRICE : <color=#FFDB2BFF>{}</color>\nDeal Content : ",
                       ToUpper(deal.nm), StorePrice(deal.price)) +
           RewardDescription(deal.rules);
}

}  // namespace game::DealTexts
