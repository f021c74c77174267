/*
 * Draws the world into an offscreen renderer kept between calls, and replaced only when the
 * rounded screen size changes, then writes its frame as a PNG.
 */
#include "engine/render/FrameCapture.h"

#include "engine/core/World.h"
#include "engine/render/OffscreenRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

FrameCapture::FrameCapture(RenderOptions options) : _options(std::move(options)) {}

FrameCapture::~FrameCapture() = default;

bool FrameCapture::SavePng(World& world, const std::string& path, std::string& error) {
    const Vector2 size = world.ScreenSize();
    // The clamp keeps the conversion to int in range; a size that rounds to 0 is then refused by
    // Create with a reason.
    const int w = static_cast<int>(std::lround(std::clamp(size.x, 0.0f, 1e6f)));
    const int h = static_cast<int>(std::lround(std::clamp(size.y, 0.0f, 1e6f)));
    if (!_renderer || _renderer->width() != w || _renderer->height() != h) {
        auto created = OffscreenRenderer::Create(w, h, _options);
        if (!created.renderer) {
            error = "no frame to capture: " + created.error;
            return false;
        }
        // Replaced only on success: a failed Create leaves the earlier renderer in place.
        _renderer = std::move(created.renderer);
    }
    _renderer->Render(world);
    return _renderer->SavePng(path, error);
}

}  // namespace engine
