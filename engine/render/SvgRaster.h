#pragma once

#include "engine/core/Math.h"
#include "engine/media/Texture.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The largest side a picture is rasterised at.
constexpr int MAX_SVG_SIDE = 4096;

// Rasterises SVG text with SDL2_image so that it fits maxWidth x maxHeight pixels, its aspect
// kept (one side may come out shorter). Nothing for text that does not parse, whose <svg>
// gives no size (a viewBox, or a width and a height), or a size out of 1..MAX_SVG_SIDE.
// Safe on any thread.
std::optional<Texture> RasteriseSvg(std::string_view svg, int maxWidth, int maxHeight);

// The text with each colour slot {{i}} replaced by colours[i] as #rrggbb; slots without a
// colour are left as they are.
std::string FillColourSlots(std::string_view svg, const std::vector<Color>& colours);

}  // namespace engine
