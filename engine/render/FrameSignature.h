#pragma once

#include "engine/render/DrawList.h"

#include <cstdint>
#include <vector>

namespace engine {

// A hash of everything the items' pixels depend on: two frames with the same signature look
// the same (textures' pixels are fixed once drawn; a new picture is a new Texture).
std::uint64_t FrameSignature(const std::vector<DrawItem>& items);
// The same for one item: two items with the same signature draw the same pixels.
std::uint64_t ItemSignature(const DrawItem& item);

}  // namespace engine
