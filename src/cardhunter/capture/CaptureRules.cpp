/*
 * Plain arithmetic and text choices for a capture attempt, holding no state, where the yaw first
 * becomes a facing value and that value then decides a hit together with the distance.
 */
#include "src/cardhunter/capture/CaptureRules.h"

#include <cmath>

namespace game {

float CaptureRules::FacingValue(float yawDegrees) {
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 350
    // becomes -10, giving 10 / 30 = 0.33, below greenTime.
    float difference = std::fmod(yawDegrees, 360.0f);
    if (difference > 180) difference -= 360;
    if (difference < -180) difference += 360;
    return std::abs(difference) / FACING_DEGREES;
}

bool CaptureRules::Hits(float distance, float capturetime) { return distance <= CAPTURE_DISTANCE && capturetime < greenTime; }

bool CaptureRules::CoversAvilable(CoverType kind, int sleeves, int hardCovers) {
    if (kind == CoverType::insertCover) return hardCovers > 0;
    if (kind == CoverType::baseCover) return sleeves > 0;
    return false;
}

std::string CaptureRules::ButtonLabel(CoverType kind, int count) {
    if (count > 0) return "CAPTURE";
    return kind == CoverType::baseCover ? "BUY SLEEVES" : "BUY HARD COVERS";
}

std::string CaptureRules::NotEnoughCoversText(CoverType kind) {
    return kind == CoverType::baseCover ? "You dont have enough Sleeves to capture card click ok to purchase covers"
                                        : "You dont have enough Hard Covers to capture card click ok to purchase covers";
}

}  // namespace game
