#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {

// Settings of a renderer, window or offscreen.
struct RenderOptions {
    std::string fontPath;  // empty: DejaVu Sans wherever the system keeps it
    Color background = Color::Black();
};

}  // namespace engine
