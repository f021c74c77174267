#pragma once

#include <cstdint>

namespace game {

// The clock the card views read for a copy's "new" mark. Tests offer their own; without one
// it is the device's local time.
class CardClock {
public:
    // Seconds since 1970 UTC.
    virtual std::int64_t Now() const = 0;

protected:
    ~CardClock() = default;
};

}  // namespace game
