#include "src/home/profile/ProfileCounters.h"

#include "engine/formats/NumberFormat.h"

#include <cctype>

namespace game {

std::string ProfileCounters::CoinsText(int coins) {
    constexpr int MILLION = 1000000;
    if (coins <= MILLION) return std::to_string(coins);
    const float millions = static_cast<float>(coins) / static_cast<float>(MILLION);
    return engine::FormatFixed1(millions) + "M";
}

std::string ProfileCounters::Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace game
