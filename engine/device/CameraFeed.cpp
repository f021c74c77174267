/*
 * Draws synthetic camera pictures with four bytes per pixel: red, green, blue, alpha. Play checks
 * the size, draws one still picture for the chosen view and stores it. Stop only clears the
 * playing flag, so the picture stays in memory but texture() returns null until Play succeeds
 * again.
 */
#include "engine/device/CameraFeed.h"

#include "engine/media/ImageDecoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// White, yellow, cyan, green, magenta, red, blue, black, left to right.
constexpr std::array<std::array<std::uint8_t, 3>, 8> BARS = {{
    {255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
    {255, 0, 255}, {255, 0, 0}, {0, 0, 255}, {0, 0, 0},
}};

// A frame of the feed's size, every pixel still 0.
std::shared_ptr<Texture> NewFrame(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    texture->name = "CameraFeed";
    texture->pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    return texture;
}

std::shared_ptr<Texture> ColourBars(int width, int height) {
    auto texture = NewFrame(width, height);
    std::uint8_t* pixel = texture->pixels.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, pixel += 4) {
            // Multiplies before dividing: at width 640, x 100 gives 800 / 640 = 1, yellow. As x
            // stays below width, the index cannot reach 8.
            const auto& bar = BARS[static_cast<std::size_t>(x) * BARS.size() / static_cast<std::size_t>(width)];
            pixel[0] = bar[0];
            pixel[1] = bar[1];
            pixel[2] = bar[2];
            pixel[3] = 255;
        }
    }
    return texture;
}

// Clamping matters for the sky, where red at the centre of a glow comes to about 262.
void Put(std::uint8_t* pixel, int r, int g, int b) {
    pixel[0] = static_cast<std::uint8_t>(std::clamp(r, 0, 255));
    pixel[1] = static_cast<std::uint8_t>(std::clamp(g, 0, 255));
    pixel[2] = static_cast<std::uint8_t>(std::clamp(b, 0, 255));
    pixel[3] = 255;
}

// An evening stadium from the stands: sky, floodlights, the crowd opposite and the field
// with its yard lines running towards the viewer.
std::shared_ptr<Texture> Stadium(int width, int height) {
    auto texture = NewFrame(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    std::uint8_t* pixel = texture->pixels.data();
    for (int y = 0; y < height; ++y) {
        const float v = static_cast<float>(y) / h;
        for (int x = 0; x < width; ++x, pixel += 4) {
            const float u = static_cast<float>(x) / w;
            if (v < 0.42f) {  // sky, with two floodlight glows
                // Each glow falls from 1 at its centre to 0 a quarter of the width to the side or
                // a sixth of the height up or down.
                const float glow = std::max(0.0f, 1 - std::hypot((u - 0.18f) * 4, (v - 0.12f) * 6)) +
                                   std::max(0.0f, 1 - std::hypot((u - 0.82f) * 4, (v - 0.12f) * 6));
                Put(pixel, static_cast<int>(20 + 60 * v + 235 * glow), static_cast<int>(30 + 90 * v + 230 * glow),
                    static_cast<int>(70 + 120 * v + 200 * glow));
            } else if (v < 0.62f) {  // the stands: rows of supporters in two colours
                // Seats are 14 pixels square whatever the picture size, so a larger picture shows
                // more of them.
                const int row = static_cast<int>((v - 0.42f) * h / 14), seat = static_cast<int>(u * w / 14);
                // Three seats in five are home: in row 0, seats 0 to 4 give 0, 3, 1, 4, 2, so 0, 2
                // and 4 are.
                const bool home = ((row * 7 + seat * 3) % 5) < 3;
                const int shade = ((row + seat) % 2) * 12 + (row % 3) * 10;
                if (home) Put(pixel, 150 - shade, 36, 44);
                else Put(pixel, 190 - shade, 188 - shade, 196 - shade);
            } else {  // the field: stripes and yard lines in perspective
                const float depth = (v - 0.62f) / 0.38f;
                // The divisor grows from 0.35 at the far edge to nearly 1 at the bottom, so the
                // lines fan out towards the viewer.
                const float spread = (u - 0.5f) / (0.35f + 0.65f * depth);
                // Distance to the nearest line, in units of the line spacing: 3.97 gives 0.03,
                // which is below 0.04 and drawn white.
                const float lines = std::abs(spread * 10 - std::round(spread * 10));
                const bool stripe = static_cast<int>(std::floor(depth * 12)) % 2 == 0;
                if (lines < 0.04f) Put(pixel, 240, 240, 240);
                else Put(pixel, stripe ? 46 : 58, stripe ? 130 : 150, stripe ? 52 : 62);
            }
        }
    }
    return texture;
}

}  // namespace

CameraFeed& CameraFeed::Instance() {
    static CameraFeed feed(View::Stadium);
    return feed;
}

bool CameraFeed::Play(int width, int height) {
    constexpr int MAX = static_cast<int>(MAX_IMAGE_SIDE);
    if (width < 1 || height < 1 || width > MAX || height > MAX) return false;
    // Replaces a frame given through SetFrame, so such a frame has to be set after Play.
    _texture = _view == View::Stadium ? Stadium(width, height) : ColourBars(width, height);
    _playing = true;
    return true;
}

void CameraFeed::Stop() { _playing = false; }

}  // namespace engine
