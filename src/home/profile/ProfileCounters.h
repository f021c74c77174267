#pragma once

#include <string>

namespace game {

// The profile's counter texts.
struct ProfileCounters {
    // Above 1,000,000 the millions with one decimal and "M" ("1.0M"); else the plain count.
    static std::string CoinsText(int coins);
};

}  // namespace game
