#include "engine/render/ShapeTextures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::detail {

namespace {

// Sizes are kept to quarter pixels, and the whole picture within this side.
constexpr float STEPS = 4;
constexpr float MAX_EXTENT = 256;
// Past this many shapes the cache starts over.
constexpr std::size_t MAX_SHAPES = 256;

float Quantised(float v) { return std::round(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, MAX_EXTENT) * STEPS) / STEPS; }

// Signed distance from p to a rounded rectangle from lo to hi with corner radius r.
float RoundedDistance(float px, float py, float lo, float hi, float r) {
    const float centre = (lo + hi) / 2, half = (hi - lo) / 2 - r;
    const float qx = std::fabs(px - centre) - half, qy = std::fabs(py - centre) - half;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

}  // namespace

float EdgeCoverage(float d, float blur) {
    if (blur <= 0) return std::clamp(0.5f - d, 0.0f, 1.0f);
    const float t = std::clamp((blur - d) / (2 * blur), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

ShapeTextures::Shape ShapeTextures::Get(float radius, float ring, float blur) {
    radius = Quantised(radius);
    ring = Quantised(ring);
    blur = std::round(Quantised(blur));
    const auto key = (static_cast<std::uint64_t>(radius * STEPS) << 32) |
                     (static_cast<std::uint64_t>(ring * STEPS) << 16) | static_cast<std::uint64_t>(blur);
    auto it = _entries.find(key);
    if (it == _entries.end()) {
        if (_entries.size() >= MAX_SHAPES) _entries.clear();
        it = _entries.emplace(key, Make(radius, ring, blur)).first;
    }
    return {it->second.texture.get(), it->second.slice, it->second.margin};
}

ShapeTextures::Entry ShapeTextures::Make(float radius, float ring, float blur) const {
    Entry entry;
    entry.margin = static_cast<int>(blur);
    // The middle row and column lie past the soft edge, wholly inside the shape.
    entry.slice = static_cast<int>(std::ceil(std::max(radius, ring) + 2 * blur)) + 1;
    const int side = 2 * entry.slice + 1;
    // The shape spans the square less the margin, so the soft edge fits inside it.
    const float lo = blur, hi = static_cast<float>(side) - blur;
    std::vector<Uint32> pixels(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float d = RoundedDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, lo, hi, radius);
            float cover = EdgeCoverage(d, blur);
            if (ring > 0) cover = std::max(0.0f, cover - EdgeCoverage(d + ring, 0));
            const auto alpha = static_cast<Uint32>(std::lround(cover * 255));
            pixels[static_cast<std::size_t>(y) * side + x] = (alpha << 24) | 0xFFFFFF;
        }
    }
    entry.texture.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side));
    if (!entry.texture) return entry;
    SDL_UpdateTexture(entry.texture.get(), nullptr, pixels.data(), side * 4);
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    return entry;
}

}  // namespace engine::detail
