#pragma once

#include "engine/render/SdlHandles.h"

#include <string_view>

namespace engine::detail {

// RasteriseSvg's picture as an RGBA32 surface, for the renderer's upload.
SurfacePtr RasteriseSvgSurface(std::string_view svg, int maxWidth, int maxHeight);

}  // namespace engine::detail
