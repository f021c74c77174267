#include "engine/render/SurfaceFill.h"

#include <algorithm>
#include <cstdint>

namespace engine::detail {

void FillSurface(SDL_Surface& surface, SDL_Rect rect, const SDL_Rect* clip, SDL_Color colour) {
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888 || colour.a == 0) return;
    SDL_Rect bounds{0, 0, surface.w, surface.h};
    if (clip && !SDL_IntersectRect(&bounds, clip, &bounds)) return;
    SDL_Rect area;
    if (!SDL_IntersectRect(&rect, &bounds, &area)) return;
    const std::uint32_t a = colour.a, keep = 255 - a;
    const std::uint32_t pixel = (a << 24) | (static_cast<std::uint32_t>(colour.r) << 16) |
                                (static_cast<std::uint32_t>(colour.g) << 8) | colour.b;
    // Two channels a lane pair: red and blue, alpha and green, each premultiplied by a once.
    constexpr std::uint32_t LANES = 0x00FF00FF;
    const std::uint32_t rb = (static_cast<std::uint32_t>(colour.r) * a << 16) | (colour.b * a);
    const std::uint32_t ag = (a * 255 << 16) | (colour.g * a);
    // (s * a + d * (255 - a)) / 255 in each lane, rounded; no lane can carry into the next.
    const auto mix = [&](std::uint32_t s, std::uint32_t d) {
        const std::uint32_t v = s + d * keep + 0x00800080;
        return ((v + ((v >> 8) & LANES)) >> 8) & LANES;
    };
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch) + area.x;
        if (a == 255) {
            std::fill_n(row, area.w, pixel);
            continue;
        }
        for (int x = 0; x < area.w; ++x) {
            const std::uint32_t d = row[x];
            row[x] = mix(rb, d & LANES) | (mix(ag, (d >> 8) & LANES) << 8);
        }
    }
}

}  // namespace engine::detail
