#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// An image in memory: 4 bytes a pixel in the order R, G, B, A; rows from the top, no padding.
// Held through a shared_ptr: the sprites cut from it, the UI and the image cache share it.
// Whoever rewrites the pixels of a texture already drawn raises version, so the renderer
// uploads them again.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::string name;
    std::uint64_t version = 0;
};

// A part of a texture the UI draws. The rect is in texture pixels with its origin at the
// texture's bottom-left (y grows upwards, as every Rect); the pivot is 0..1 of the rect.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    std::string name;
};

// A sprite covering the whole texture.
inline Sprite WholeSprite(std::shared_ptr<Texture> texture, Vector2 pivot, std::string name) {
    Sprite sprite;
    if (texture) sprite.rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    sprite.texture = std::move(texture);
    sprite.pivot = pivot;
    sprite.name = std::move(name);
    return sprite;
}

}  // namespace engine
