#include "src/collection/groups/GroupProgress.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

float GroupProgress::Fill() const {
    return _count > 0 ? static_cast<float>(_owned) / static_cast<float>(_count) : 0.0f;
}

int GroupProgress::ShownPercent() const {
    // nearbyint rounds half to even under the default rounding mode.
    const int shown = static_cast<int>(std::nearbyint(Fill() * 100.0f));
    return shown == 0 && _owned != 0 && _count > 0 ? 1 : shown;
}

std::string GroupProgress::PercentText() const {
    if (_count <= 0) return "0%";
    if (_owned >= _count) return "100%";
    // Short of a card never reads as complete, though 99.5 rounds to 100.
    return fmt::format("{}%", std::clamp(ShownPercent(), 0, 99));
}

std::string GroupProgress::FractionText() const {
    if (_count <= 0) return "0/0";
    return fmt::format("{}/{}", std::min(_owned, _count), _count);
}

}  // namespace game
