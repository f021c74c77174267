#include "engine/device/CameraFeed.h"

#include "engine/media/ImageDecoder.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

// White, yellow, cyan, green, magenta, red, blue, black, left to right.
constexpr std::array<std::array<std::uint8_t, 3>, 8> BARS = {{
    {255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
    {255, 0, 255}, {255, 0, 0}, {0, 0, 255}, {0, 0, 0},
}};

std::shared_ptr<Texture> ColourBars(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    texture->name = "CameraFeed";
    texture->pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    std::uint8_t* pixel = texture->pixels.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, pixel += 4) {
            const auto& bar = BARS[static_cast<std::size_t>(x) * BARS.size() / static_cast<std::size_t>(width)];
            pixel[0] = bar[0];
            pixel[1] = bar[1];
            pixel[2] = bar[2];
            pixel[3] = 255;
        }
    }
    return texture;
}

}  // namespace

CameraFeed& CameraFeed::Instance() {
    static CameraFeed feed;
    return feed;
}

bool CameraFeed::Play(int width, int height) {
    constexpr int MAX = static_cast<int>(MAX_IMAGE_SIDE);
    if (width < 1 || height < 1 || width > MAX || height > MAX) return false;
    _texture = ColourBars(width, height);
    _playing = true;
    return true;
}

void CameraFeed::Stop() { _playing = false; }

}  // namespace engine
