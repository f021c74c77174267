#include "engine/render/SdlHandles.h"
#include "engine/render/SurfaceFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

// A translucent fill blends each channel as (colour * a + beneath * (255 - a)) / 255, rounded,
// on every pixel of a row, whatever its place in the row (the quick path takes four at a time).
TEST(SurfaceFillTest, ATranslucentFillBlendsEveryPixelRounded) {
    constexpr int WIDTH = 7;
    engine::detail::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(surface);
    auto* row = static_cast<std::uint32_t*>(surface->pixels);
    const SDL_Color colour{250, 128, 3, 0};
    for (int a = 1; a < 255; a += 3) {
        for (int x = 0; x < WIDTH; ++x) row[x] = 0xFF000000u | static_cast<std::uint32_t>(x * 0x252525);
        SDL_Color fill = colour;
        fill.a = static_cast<Uint8>(a);
        engine::detail::FillSurface(*surface, {0, 0, WIDTH, 1}, nullptr, fill);
        for (int x = 0; x < WIDTH; ++x) {
            const int beneath = x * 0x25;
            const auto expect = [&](int c) { return static_cast<int>(std::lround((c * a + beneath * (255 - a)) / 255.0)); };
            const std::uint32_t p = row[x];
            EXPECT_EQ(static_cast<int>(p >> 24), 255) << "alpha " << a;
            EXPECT_EQ(static_cast<int>((p >> 16) & 0xFF), expect(250)) << "alpha " << a << " at " << x;
            EXPECT_EQ(static_cast<int>((p >> 8) & 0xFF), expect(128)) << "alpha " << a << " at " << x;
            EXPECT_EQ(static_cast<int>(p & 0xFF), expect(3)) << "alpha " << a << " at " << x;
        }
    }
}

}  // namespace
