#pragma once

#include <cstdint>
#include <string>

namespace game {

// Whether the home shows the deal tile the server sent. "deals_expires" is read as a moment
// of the server clock: an untimed deal (0 or less) always passes, a timed one while that moment
// lies ahead.
struct HomeDealGate {
    static bool Passes(const std::string& dealId, std::int64_t dealsExpires, std::int64_t serverNow) {
        if (dealId.empty()) return false;
        return dealsExpires <= 0 || serverNow < dealsExpires;
    }
};

}  // namespace game
