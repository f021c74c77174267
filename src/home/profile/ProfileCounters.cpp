/*
 * Formats coin counts for display; exactly 1,000,000 still prints in full, while 2,500,000 becomes
 * 2.5 before the M is added.
 */
#include "src/home/profile/ProfileCounters.h"

#include "engine/formats/NumberFormat.h"

namespace game {

std::string ProfileCounters::CoinsText(int coins) {
    constexpr int MILLION = 1000000;
    if (coins <= MILLION) return std::to_string(coins);
    const float millions = static_cast<float>(coins) / static_cast<float>(MILLION);
    return engine::FormatFixed1(millions) + "M";
}

}  // namespace game
