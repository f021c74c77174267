#pragma once

#include "src/model/CoverType.h"

#include <string>

namespace game {

// The capture's rules: when the spinning card faces the camera, when an attempt hits, which
// taps capture and what the capture control says.
struct CaptureRules {
    static constexpr float FACING_DEGREES = 30;
    static constexpr float greenTime = 0.5f;
    static constexpr float CAPTURE_DISTANCE = 800;
    static constexpr float TAP_SLOP = 40;  // pixels a tap may move

    // |signed shortest difference between yaw and 0| / 30, the difference in -180..180 degrees.
    static float FacingValue(float yawDegrees);
    // Within 800 units and facing (below greenTime): the limits of 800 included, of 15° not.
    static bool Hits(float distance, float capturetime);
    static bool IsTap(float movedPixels) { return movedPixels <= TAP_SLOP; }
    // Whether the kind has a cover to spend: sleeves for a base card, hard covers for a special one.
    static bool CoversAvilable(CoverType kind, int sleeves, int hardCovers);
    // The capture control's label for the count of the kind.
    static std::string ButtonLabel(CoverType kind, int count);
    static std::string NotEnoughCoversText(CoverType kind);
};

}  // namespace game
