#pragma once

#include "engine/render/RenderOptions.h"

#include <memory>
#include <string>

namespace engine {

class OffscreenRenderer;
class World;

// Draws a world's current frame at its screen size, as the window does, and writes it as a PNG
// (8 bits a channel). Keeps its frame and caches between captures; remakes them when
// the screen size changes. Needs no display.
class FrameCapture {
public:
    explicit FrameCapture(RenderOptions options = {});
    ~FrameCapture();
    FrameCapture(const FrameCapture&) = delete;
    FrameCapture& operator=(const FrameCapture&) = delete;

    // Replaces any file at path; false with the reason in error.
    bool SavePng(World& world, const std::string& path, std::string& error);

private:
    RenderOptions _options;
    std::unique_ptr<OffscreenRenderer> _renderer;
};

}  // namespace engine
