#include "src/model/GroupProgressRule.h"

#include <algorithm>
#include <cmath>

namespace game::GroupProgressRule {

int Percent(int owned, int total) {
    if (total <= 0 || owned <= 0) return 0;
    if (owned >= total) return 100;
    // nearbyint rounds half to even under the default rounding mode.
    const int rounded = static_cast<int>(std::nearbyint(static_cast<double>(owned) * 100.0 / total));
    return std::clamp(rounded, 1, 99);
}

int PercentRoundedUp(int owned, int total) {
    if (total <= 0 || owned <= 0) return 0;
    if (owned >= total) return 100;
    // Whole numbers only, so the ceiling is exact: no float drift past a whole percent.
    const long long scaled = static_cast<long long>(owned) * 100;
    const int rounded = static_cast<int>((scaled + total - 1) / total);
    return std::clamp(rounded, 1, 99);
}

bool IsComplete(int owned, int total) { return total > 0 && owned >= total; }

}  // namespace game::GroupProgressRule
