#pragma once

#include "engine/core/Math.h"
#include "engine/media/Texture.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Images wider or taller than this are refused before their pixels are decoded.
constexpr std::uint32_t MAX_IMAGE_SIDE = 8192;

struct TextureResult {
    std::shared_ptr<Texture> texture;  // null on failure
    std::string error;                 // why, when texture is null
    explicit operator bool() const { return texture != nullptr; }
};

struct SpriteResult {
    std::optional<Sprite> sprite;
    std::string error;
    explicit operator bool() const { return sprite.has_value(); }
};

// Decodes a PNG or JPEG file held in memory. Any other, corrupt, truncated or oversized
// input gives an error; nothing here opens a window or needs SDL to be initialised.
// Safe to call from worker threads.
TextureResult DecodeImage(std::span<const std::uint8_t> bytes, std::string name = {});
TextureResult DecodeImage(std::string_view bytes, std::string name = {});

// As DecodeImage, wrapped in a sprite covering the whole image.
SpriteResult DecodeSprite(std::span<const std::uint8_t> bytes, Vector2 pivot, std::string name = {});
SpriteResult DecodeSprite(std::string_view bytes, Vector2 pivot, std::string name = {});

}  // namespace engine
