#pragma once

#include "engine/core/Math.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::detail {

// Keeps far-off coordinates inside int range.
constexpr float COORDINATE_LIMIT = 1 << 24;

// The nearest pixel edge; 0 for what is not a number.
inline int Pixel(float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::lround(std::clamp(v, -COORDINATE_LIMIT, COORDINATE_LIMIT)));
}

// A 0..1 colour channel as a byte.
inline Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// A screen rectangle (y upwards) as the pixels of a frame of that height (rows from the top).
inline SDL_Rect ToPixels(const Rect& screen, float height) {
    const int x0 = Pixel(screen.x), x1 = Pixel(screen.xMax());
    const int y0 = Pixel(height - screen.yMax()), y1 = Pixel(height - screen.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::detail
