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

// The window drawn without a graphics driver: the canvas drawn in memory at the window's
// scale (aspect kept, letterboxed), as the offscreen frames are and only where it changed,
// then copied to the window's surface. For machines whose only GL is a software rasteriser,
// which would spend more to draw the same frame.
class SoftwareWindowFrame {
public:
    // Null with the reason in error when the window has no surface to draw on.
    static std::unique_ptr<SoftwareWindowFrame> Create(SDL_Window* window, Vector2 canvasSize,
                                                       const RenderOptions& options, std::string& error);

    // Draws what changed and shows it; whole: the window's pixels must all be shown again.
    // True when it drew.
    bool Present(World& world, bool whole);
    // A window position (pixels) in screen space (the canvas's units, y upwards).
    Vector2 ToCanvas(int x, int y) const;
    // Draws the current frame at the window's scale and writes it as a PNG.
    bool SavePng(World& world, const std::string& path, std::string& error);

    // Where a canvas of that size shows in a surface of that size: the largest box of its
    // aspect, centred, at least a pixel each way.
    static SDL_Rect Fit(Vector2 canvasSize, int surfaceWidth, int surfaceHeight);

private:
    SoftwareWindowFrame(SDL_Window* window, Vector2 canvasSize, const RenderOptions& options);
    // The frame at the size the window's surface fits; false when the surface is gone or no
    // frame could be made. resized: a new frame was made, which must be drawn whole.
    bool FitFrame(bool& resized, std::string& error);
    // Copies the frame into the window's surface and shows it; false when the surface is gone.
    bool Show(bool whole);

    SDL_Window* _window;
    Vector2 _canvasSize;
    RenderOptions _options;
    std::unique_ptr<OffscreenRenderer> _canvas;  // at _fit's size
    SDL_Rect _fit{};                             // where the canvas shows in the window
    bool _drewLastFrame = false;
};

}  // namespace engine::detail
