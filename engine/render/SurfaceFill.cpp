#include "engine/render/SurfaceFill.h"

#include <algorithm>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine::detail {

namespace {

#ifdef __SSE2__
// The blend below, four pixels at a time in 16-bit lanes (no lane passes 65535); returns how
// many pixels it did, a multiple of four.
int BlendFour(std::uint32_t* row, int count, SDL_Color colour) {
    const std::uint32_t a = colour.a;
    const auto lane = [&](std::uint32_t c) { return static_cast<short>(c * a + 0x80); };
    // Memory order of a pixel: blue, green, red, alpha.
    const __m128i source = _mm_setr_epi16(lane(colour.b), lane(colour.g), lane(colour.r), lane(255), lane(colour.b),
                                          lane(colour.g), lane(colour.r), lane(255));
    const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - a));
    const __m128i zero = _mm_setzero_si128();
    const auto mix = [&](__m128i d) {
        const __m128i v = _mm_add_epi16(_mm_mullo_epi16(d, keep), source);
        return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
    };
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        auto* at = reinterpret_cast<__m128i*>(row + x);
        const __m128i d = _mm_loadu_si128(at);
        _mm_storeu_si128(at, _mm_packus_epi16(mix(_mm_unpacklo_epi8(d, zero)), mix(_mm_unpackhi_epi8(d, zero))));
    }
    return x;
}
#else
int BlendFour(std::uint32_t*, int, SDL_Color) { return 0; }
#endif

}  // namespace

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
        for (int x = BlendFour(row, area.w, colour); x < area.w; ++x) {
            const std::uint32_t d = row[x];
            row[x] = mix(rb, d & LANES) | (mix(ag, (d >> 8) & LANES) << 8);
        }
    }
}

}  // namespace engine::detail
