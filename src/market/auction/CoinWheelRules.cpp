/*
 * Classifies a wheel item by its absolute distance from the centre line, testing exactly 1.5
 * separately to return Keep.
 */
#include "src/market/auction/CoinWheelRules.h"

#include <cmath>

namespace game {

ECoinLook CoinLook(float itemY, float midY) {
    const float distance = std::fabs(itemY - midY);
    if (distance < 1.5f) return ECoinLook::Selected;
    if (distance == 1.5f) return ECoinLook::Keep;
    if (distance <= 2.5f) return ECoinLook::Near;
    return ECoinLook::Far;
}

}  // namespace game
