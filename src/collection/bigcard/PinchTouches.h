#pragma once

#include "src/collection/bigcard/Zoom.h"

#include <vector>

namespace game {

// The touches of this frame as the pinch zoom reads them, offered where the device has
// touches (and by tests); without it there are none.
class PinchTouches {
public:
    virtual std::vector<Zoom::Touch> Touches() const = 0;

protected:
    ~PinchTouches() = default;
};

}  // namespace game
