/*
 * Turns a coin bundle's numbers and name into display strings with rich-text colour and size tags;
 * the functions keep no state, and VipText reuses MultiplierText for its bonus part.
 */
#include "src/store/coins/CoinBundleTexts.h"

#include "src/base/TextCase.h"

#include <fmt/format.h>

namespace game::CoinBundleTexts {

namespace {

constexpr int HOURS_A_DAY = 24;
constexpr const char* HIGHLIGHT = "<color=#FFE673FF><size=89>";
constexpr const char* HIGHLIGHT_END = "</size></color>";
constexpr const char* BONUS_PART = " &\nGET ";

}  // namespace

std::string MultiplierText(float multiplier) { return fmt::format("{}x", multiplier); }

// Whole days come from integer division, so a begun day is dropped: 20 hours read "20 HOURS", 30
// read "1 DAY" and 48 read "2 DAYS".
std::string VipText(int vipHours, float multiplier) {
    const int days = vipHours / HOURS_A_DAY;
    std::string access;
    if (vipHours < HOURS_A_DAY) {
        access = fmt::format("{} HOURS", vipHours);
    } else {
        access = fmt::format("{} {}", days, vipHours < 2 * HOURS_A_DAY ? "DAY" : "DAYS");
    }
    std::string text = std::string("VIP ACCESS FOR ") + HIGHLIGHT + access + HIGHLIGHT_END;
    // A multiplier of exactly 1 adds no bonus, so the text ends after the access time.
    if (multiplier > 1) {
        text += std::string(BONUS_PART) + HIGHLIGHT + MultiplierText(multiplier) + HIGHLIGHT_END + " DAILY BONUS COINS";
    }
    return text;
}

std::string OfferTag(int discPct) { return fmt::format("{}% MORE", discPct); }

std::string Price(double price) { return fmt::format("${}", price); }

std::string Confirmation(const CoinsBundle& bundle) {
    return fmt::format(
        "NAME : <color=#FFDB2BFF>{}</color>\nQUANTITY : <color=#FFDB2BFF>{} COINS</color>\nCOST : "
        "<color=#FFDB2BFF>$ {}</color>",
        ToUpper(bundle.bundle_name), bundle.no_of_coins, bundle.price);
}

}  // namespace game::CoinBundleTexts
