/*
 * Opens an SDL window that shows a world's canvas and feeds mouse and keyboard input back to the
 * UI. Open checks for a display, sizes the window and has OpenRenderer pick one of two drawing
 * paths: a SoftwareWindowFrame, or an SDL renderer with a CanvasRenderer. Present, SavePng and the
 * pointer mapping then branch on whether the software frame exists. The stale flag ties events to
 * drawing: PumpEvents sets it when the shown pixels may be lost, and the next Present draws even
 * if the world is unchanged.
 */
#include "engine/render/Window.h"

#include "engine/render/CanvasRenderer.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SoftwareWindowFrame.h"
#include "engine/render/WindowInput.h"
#include "engine/device/ScreenSleep.h"
#include "engine/ui/EventSystem.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

namespace {

// Room left for the window's title bar and borders when fitting it to the screen.
constexpr float SCREEN_SHARE = 0.95f;

// A graphics device node: without one, GL can only be a software rasteriser.
bool HasGraphicsDevice() {
    std::error_code ignored;
    // With the error_code argument a missing /dev/dri gives an empty range instead of an
    // exception, so the answer is then false.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("renderD") || name.starts_with("card")) return true;
    }
    return false;
}

// True when the renderer draws through GL that a software rasteriser runs (Mesa's llvmpipe,
// softpipe or swrast): its threads cost more than drawing the canvas ourselves.
bool IsSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // The prefix covers opengl, opengles and opengles2; a renderer of another kind is answered
    // here, before any GL call.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    // Looked up at run time, so no GL header or library is needed. glGetString needs a current GL
    // context, which creating the renderer has set up.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    if (!name) return false;
    const std::string_view drawnBy(reinterpret_cast<const char*>(name));
    return drawnBy.find("llvmpipe") != drawnBy.npos || drawnBy.find("softpipe") != drawnBy.npos ||
           drawnBy.find("swrast") != drawnBy.npos || drawnBy.find("Software") != drawnBy.npos;
}

// SDL's render driver hint, when it names one: the user's choice, kept.
std::optional<std::string_view> ChosenDriver() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (!driver || !*driver) return std::nullopt;
    // The view points into SDL's own copy of the hint, so it must not be used after that hint
    // changes. OpenRenderer sets only other hints while it holds the view.
    return std::string_view(driver);
}

}  // namespace

// After OpenRenderer succeeds, either software is set, or renderer and canvas both are.
struct Window::Impl {
    bool videoStarted = false;
    detail::SdlWindowPtr window;
    detail::SdlRendererPtr renderer;
    std::unique_ptr<detail::CanvasRenderer> canvas;
    std::unique_ptr<detail::SoftwareWindowFrame> software;  // instead of renderer and canvas
    // The canvas in whole pixels, as rounded by Open; resizing the window does not change it.
    Vector2 size;
    bool closed = false;
    bool stale = true;  // the window's pixels need drawing whatever the frame
    // The last position in canvas space, kept because wheel events are delivered there.
    Vector2 pointer;
    Subscription sleep;

    ~Impl() {
        // Users go before what they use: the canvas draws through the renderer, and the renderer
        // belongs to the window. The resets are explicit because members are destroyed only after
        // this body, when the video subsystem would already be shut down.
        software.reset();
        canvas.reset();
        renderer.reset();
        window.reset();
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // From the renderer's logical coordinates (y down, the canvas's pixels), or the software
    // frame's window pixels, to screen space.
    Vector2 ToCanvas(int x, int y) const {
        if (software) return software->ToCanvas(x, y);
        // The half pixel aims at the pixel's centre, and y is flipped to point up. On a canvas 600
        // high, the top row y = 0 becomes 599.5 and the bottom row y = 599 becomes 0.5.
        return {static_cast<float>(x) + 0.5f, size.y - (static_cast<float>(y) + 0.5f)};
    }
};

Window::Window(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
// Defined here because unique_ptr can delete an Impl only where the type is complete.
Window::~Window() = default;

Window::Result Window::Open(Vector2 canvasSize, const std::string& title, const RenderOptions& options) {
    const int cw = static_cast<int>(std::lround(canvasSize.x)), ch = static_cast<int>(std::lround(canvasSize.y));
    // Tested after rounding: a width of 0.4 becomes 0 and is refused, while 0.5 becomes 1 and
    // passes.
    if (cw < 1 || ch < 1) return {nullptr, "the canvas is empty"};
    auto impl = std::make_unique<Impl>();
    impl->size = {static_cast<float>(cw), static_cast<float>(ch)};
    // SDL would fall back to its offscreen driver: a window nobody sees.
    const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    // Setting SDL_VIDEODRIVER skips this test and the one after initialisation, so the offscreen
    // or dummy driver can still be asked for by name.
    if (!driverChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return {nullptr, "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"};
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {nullptr, std::string("no display: ") + SDL_GetError()};
    // From here on, each early return destroys impl, which then gives back this one
    // initialisation.
    impl->videoStarted = true;
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!driverChosen && (driver == "offscreen" || driver == "dummy"))
        return {nullptr, "no display (only SDL's " + driver + " video driver is available)"};

    float scale = 1;
    SDL_Rect usable{};
    // The tighter ratio wins, capped at 1 so that a small canvas is not enlarged. A 1080 x 1920
    // canvas on a usable 1920 x 1080 area gives 1.69 across and 1026 / 1920 = 0.534 down, so the
    // window opens at 577 x 1026. Without usable bounds the scale stays 1.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        scale = std::min({1.0f, static_cast<float>(usable.w) * SCREEN_SHARE / static_cast<float>(cw),
                          static_cast<float>(usable.h) * SCREEN_SHARE / static_cast<float>(ch)});
    // A very narrow or flat canvas could round to 0 once scaled, hence the floor of one pixel.
    const int ww = std::max(1, static_cast<int>(std::lround(static_cast<float>(cw) * scale)));
    const int wh = std::max(1, static_cast<int>(std::lround(static_cast<float>(ch) * scale)));
    impl->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                                        SDL_WINDOW_RESIZABLE));
    if (!impl->window) return {nullptr, std::string("cannot open a window: ") + SDL_GetError()};

    std::string error;
    if (!OpenRenderer(*impl, options, error)) return {nullptr, error};
    // Typed characters arrive as SDL_TEXTINPUT events, which PumpEvents passes on apart from key
    // presses.
    SDL_StartTextInput();
    // The display's own idle dimming applies, except while a screen keeps it awake.
    const auto followSleep = [](bool keptAwake) { keptAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); };
    // Applied once now, because a screen may have asked to stay awake before this window existed.
    followSleep(ScreenSleep::Instance().IsKeptAwake());
    impl->sleep = ScreenSleep::Instance().onChanged.Subscribe(followSleep);
    // The constructor is private, so make_unique could not call it.
    return {std::unique_ptr<Window>(new Window(std::move(impl))), {}};
}

// Tries an accelerated renderer first, unless software was chosen or no device was found, then the
// software frame, then SDL's own software renderer. The last is reached only when acceleration was
// attempted.
bool Window::OpenRenderer(Impl& impl, const RenderOptions& options, std::string& error) {
    const int cw = static_cast<int>(impl.size.x), ch = static_cast<int>(impl.size.y);
    const std::optional<std::string_view> chosen = ChosenDriver();
    // A named driver decides alone: any name but "software" gets the accelerated attempt, even
    // without a device node.
    const bool software = chosen ? *chosen == "software" : !HasGraphicsDevice();
    if (!software) {
        // Set before any texture exists, since SDL reads the scale quality when it creates one.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // A shown frame waits for the screen's next refresh.
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
        impl.renderer.reset(
            SDL_CreateRenderer(impl.window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        // A driver the user named is kept even if it rasterises in software. Otherwise the reset
        // leaves renderer null, which leads into the fallback below.
        if (impl.renderer && !chosen && IsSoftwareGl(impl.renderer.get())) impl.renderer.reset();
    }
    if (!impl.renderer) {
        impl.software = detail::SoftwareWindowFrame::Create(impl.window.get(), impl.size, options, error);
        if (impl.software) return true;
        if (software) return false;
        impl.renderer.reset(
            SDL_CreateRenderer(impl.window.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC));
    }
    if (!impl.renderer) {
        // Replaces anything the failed software frame left in error, so the reason is that of the
        // last attempt.
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return false;
    }
    // The canvas keeps its own pixels; SDL scales them to the window, letterboxed, and maps
    // the mouse back.
    SDL_RenderSetLogicalSize(impl.renderer.get(), cw, ch);
    impl.canvas = std::make_unique<detail::CanvasRenderer>(impl.renderer.get(), impl.size, options);
    // A missing font is logged but does not fail the window, which opens and draws everything
    // else.
    if (!impl.canvas->OpenFont()) Log::Error("render", impl.canvas->fontError() + "; texts are not drawn");
    return true;
}

bool Window::Present(World& world) {
    if (_impl->software) {
        // The flag is passed on before it is cleared, and cleared whether or not the frame drew.
        const bool drew = _impl->software->Present(world, _impl->stale);
        _impl->stale = false;
        return drew;
    }
    // An unchanged frame returns without presenting, so it also skips the wait for the screen's
    // refresh; a loop around Present cannot count on that wait for its pace. SDL_RenderPresent
    // must follow a full draw, as the back buffer's content is undefined after each present.
    if (_impl->stale) _impl->canvas->Draw(world);
    else if (!_impl->canvas->DrawIfChanged(world)) return false;
    _impl->stale = false;
    SDL_RenderPresent(_impl->renderer.get());
    return true;
}

bool Window::CanCapture() const { return _impl->software != nullptr; }

bool Window::SavePng(World& world, const std::string& path, std::string& error) {
    if (!_impl->software) {
        error = "the window's frame cannot be read back";
        return false;
    }
    _impl->stale = true;  // the window shows the frame as it was before the capture drew it
    // As stale is already set, even a failed capture makes the next Present draw again.
    return _impl->software->SavePng(world, path, error);
}

// Empties the queue before answering, so input queued behind a close request is still delivered.
// Once set, closed stays set and later calls return false too.
bool Window::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: _impl->closed = true; break;
            case SDL_WINDOWEVENT:
                // SDL may send both this and SDL_QUIT when its last window closes; setting the
                // flag twice changes nothing.
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) _impl->closed = true;
                // What the window showed may be gone: draw it again.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                    _impl->stale = true;
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET: _impl->stale = true; break;
            case SDL_MOUSEBUTTONDOWN:
                // This break leaves the switch, not the loop: other buttons are dropped and the
                // next event follows.
                if (e.button.button != SDL_BUTTON_LEFT) break;
                _impl->pointer = _impl->ToCanvas(e.button.x, e.button.y);
                EventSystem::current().PointerDown(_impl->pointer);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                _impl->pointer = _impl->ToCanvas(e.button.x, e.button.y);
                EventSystem::current().PointerUp(_impl->pointer);
                break;
            case SDL_MOUSEMOTION:
                _impl->pointer = _impl->ToCanvas(e.motion.x, e.motion.y);
                EventSystem::current().PointerMove(_impl->pointer);
                break;
            case SDL_MOUSEWHEEL:
                // Scrolling applies where the last motion, left press or left release was. The
                // wheel's steps are passed on unscaled.
                EventSystem::current().Scroll(_impl->pointer,
                                              {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
                break;
            case SDL_KEYDOWN: detail::HandleKeyDown(e.key); break;
            case SDL_TEXTINPUT: detail::HandleTextInput(e.text); break;
            default: break;
        }
    }
    return !_impl->closed;
}

}  // namespace engine
