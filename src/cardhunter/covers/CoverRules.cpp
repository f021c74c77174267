/*
 * Turns bundle records and cover counts into the texts and numbers the covers screens show, each
 * function working from its arguments alone.
 */
#include "src/cardhunter/covers/CoverRules.h"

#include "src/base/TextCase.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace game {

CommonRewardType CoverRules::GetCoverType(const std::string& name) {
    std::string folded;
    for (const char c : name) {
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values, which non-ASCII bytes can give.
        if (c != ' ') folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return folded == "sleeves" ? CommonRewardType::Sleeves : CommonRewardType::HardCovers;
}

int CoverRules::FreeCoverSeconds(std::int64_t milliseconds) {
    // Division cuts towards zero, so 1999 ms gives 1. The clamp keeps very long waits from
    // wrapping when narrowed to int.
    const std::int64_t seconds = milliseconds / 1000;
    return static_cast<int>(std::clamp<std::int64_t>(seconds, INT32_MIN, INT32_MAX));
}

std::string CoverRules::ClaimText(int sleeves, int hardCovers) {
    std::string text;
    if (sleeves > 0) text = fmt::format("<color=#FFC300FF>{}</color> {}", sleeves, sleeves == 1 ? "SLEEVE" : "SLEEVES");
    if (hardCovers > 0) {
        if (!text.empty()) text += "\n";
        text += fmt::format("<color=#FFC300FF>{}</color> {}", hardCovers, hardCovers == 1 ? "HARD COVER" : "HARD COVERS");
    }
    return text;
}

std::string CoverRules::BuyConfirmationText(const ComboDetail& combo, int quantity) {
    const std::string name = ToUpper(combo.nm);
    // A price of zero or less reads FREE for any quantity. Otherwise the price is widened before
    // multiplying, so the product cannot overflow int.
    const std::string cost = combo.price <= 0
                                 ? std::string("FREE")
                                 : fmt::format("{} COINS", static_cast<std::int64_t>(combo.price) * quantity);
    return fmt::format(
        "NAME : <color=#FFDB2BFF>{}</color>\nQUANTITY : <color=#FFDB2BFF>{}</color>\nCOST : <color=#FFDB2BFF>{}</color>",
        name, quantity, cost);
}

ComboContents ComboContents::Of(const ComboDetail& combo) {
    if (combo.b_cvrs > 0 && combo.i_cvrs == 0)
        return {std::to_string(combo.b_cvrs), "SLEEVES", "YOU DON'T HAVE ENOUGH COINS TO BUY THE COVERS"};
    if (combo.b_cvrs == 0 && combo.i_cvrs > 0)
        return {std::to_string(combo.i_cvrs), "HARDCOVERS", "YOU DON'T HAVE ENOUGH COINS TO BUY THE COVERS"};
    // Reached by mixed bundles and those without covers. Two sleeves, one hard cover and 50 coins
    // show as 53 "Combos". The cast on the first term makes the whole sum 64-bit.
    const std::int64_t total = static_cast<std::int64_t>(combo.bars) + combo.jucs + combo.boost + combo.b_cvrs +
                               combo.i_cvrs + combo.coins;
    return {std::to_string(total), "Combos", "YOU DON'T HAVE ENOUGH COINS TO BUY THE PowerUps"};
}

}  // namespace game
