#pragma once

#include "engine/core/Math.h"
#include "engine/render/RenderOptions.h"

#include <memory>
#include <string>

namespace engine {

class World;

// A desktop window showing the canvas, scaled down to fit the screen when it is bigger
// (aspect kept), drawn with the same renderer as the offscreen frames.
class Window {
public:
    struct Result {
        std::unique_ptr<Window> window;  // null when no window could open (no display)
        std::string error;
    };
    static Result Open(Vector2 canvasSize, const std::string& title, const RenderOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Draws the world's current frame and shows it, unless it would look as the one shown
    // does and the window has not been uncovered or resized since. True when it drew.
    bool Present(World& world);
    // Hands the window's input to the current world: the left mouse button as the pointer
    // (down, move, up: clicks and drags), the wheel as scrolling, Escape as the back key, and
    // typing to the focused field (WindowInput.h).
    // False once the user has closed the window.
    bool PumpEvents();
    // Whether SavePng works: when the window draws its frame in memory (SoftwareWindowFrame.h).
    bool CanCapture() const;
    // Draws the world's current frame as the window shows it (at the window's scale), as the
    // offscreen renderer does, and writes it as a PNG; false with the reason in error.
    bool SavePng(World& world, const std::string& path, std::string& error);

private:
    struct Impl;
    static bool OpenRenderer(Impl& impl, const RenderOptions& options, std::string& error);
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
