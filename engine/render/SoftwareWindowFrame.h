#pragma once

#include "engine/core/Math.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderOptions.h"
#include "engine/render/SdlHandles.h"

#include <memory>
#include <string>

namespace engine {
class World;
}

namespace engine::detail {

// The window drawn without a graphics driver: the canvas at its own size in memory, as the
// offscreen frames are and only where it changed, then scaled to fit the window's surface
// (aspect kept, letterboxed). For machines whose only GL is a software rasteriser, which
// would spend more to draw the same frame.
class SoftwareWindowFrame {
public:
    // Null with the reason in error when the window has no surface to draw on.
    static std::unique_ptr<SoftwareWindowFrame> Create(SDL_Window* window, Vector2 canvasSize,
                                                       const RenderOptions& options, std::string& error);

    // Draws what changed and shows it; whole: the window's pixels must all be shown again.
    // True when it drew.
    bool Present(World& world, bool whole);
    // A window position (pixels) in screen space (the canvas's pixels, y upwards).
    Vector2 ToCanvas(int x, int y) const;
    // Draws the current frame at the canvas's size and writes it as a PNG.
    bool SavePng(World& world, const std::string& path, std::string& error);

private:
    SoftwareWindowFrame(SDL_Window* window, std::unique_ptr<OffscreenRenderer> canvas);
    // Scales the canvas into the window's surface and shows it; false when the surface is gone.
    bool Show(bool whole);

    SDL_Window* _window;
    std::unique_ptr<OffscreenRenderer> _canvas;
    SurfacePtr _scaled;  // the canvas at the window's scale, in the canvas's format
    SDL_Rect _fit{};     // where the canvas shows in the window
    bool _drewLastFrame = false;
};

}  // namespace engine::detail
