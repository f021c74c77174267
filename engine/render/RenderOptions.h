#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {

// Settings of a renderer, window or offscreen.
struct RenderOptions {
    std::string fontPath;  // empty: DejaVu Sans wherever the system keeps it
    Color background = Color::Black();
    // Pictures drawn at another size are scaled once and kept at that size (the software
    // window), instead of at each copy; scaled copies cut by a clip may then differ by a pixel.
    bool keepScaledCopies = false;
    // The frame's pixels per canvas unit: a window draws the canvas at its own size.
    float pixelScale = 1;
};

}  // namespace engine
