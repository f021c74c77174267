/*
 * Draws the world into a memory canvas sized to the window and blits it to the window's surface.
 * Create, Present and SavePng all go through FitFrame first, which replaces the canvas when the
 * fitted size changes and records in _fit where it sits. Present then decides whether to draw, and
 * Show copies the result unscaled, which works because canvas and _fit share one size. ToCanvas
 * uses the same _fit to map window positions back.
 */
#include "engine/render/SoftwareWindowFrame.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::detail {

SoftwareWindowFrame::SoftwareWindowFrame(SDL_Window* window, Vector2 canvasSize, const RenderOptions& options)
    : _window(window), _canvasSize(canvasSize), _options(options) {
    _options.keepScaledCopies = true;
}

std::unique_ptr<SoftwareWindowFrame> SoftwareWindowFrame::Create(SDL_Window* window, Vector2 canvasSize,
                                                                 const RenderOptions& options, std::string& error) {
    // SDL would otherwise back the surface with a GL texture: the rasteriser this avoids.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Written as negated comparisons so that a NaN size is refused too.
    if (!(canvasSize.x >= 1) || !(canvasSize.y >= 1)) {
        error = "the canvas has no size";
        return nullptr;
    }
    std::unique_ptr<SoftwareWindowFrame> frame(new SoftwareWindowFrame(window, canvasSize, options));
    bool resized = false;
    if (!frame->FitFrame(resized, error)) return nullptr;
    return frame;
}

SDL_Rect SoftwareWindowFrame::Fit(Vector2 canvasSize, int surfaceWidth, int surfaceHeight) {
    // The smaller ratio lets both sides fit. A 1600 x 900 canvas in an 800 x 600 surface gets
    // min(0.5, 0.67) = 0.5, so 800 x 450 placed at (0, 75).
    const float scale = std::min(static_cast<float>(surfaceWidth) / canvasSize.x,
                                 static_cast<float>(surfaceHeight) / canvasSize.y);
    const int w = std::clamp(static_cast<int>(std::lround(canvasSize.x * scale)), 1, std::max(1, surfaceWidth));
    const int h = std::clamp(static_cast<int>(std::lround(canvasSize.y * scale)), 1, std::max(1, surfaceHeight));
    return {(surfaceWidth - w) / 2, (surfaceHeight - h) / 2, w, h};
}

bool SoftwareWindowFrame::FitFrame(bool& resized, std::string& error) {
    resized = false;
    // Asked for on each call because SDL invalidates the surface when the window is resized.
    const SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (!surface) {
        error = std::string("no window surface: ") + SDL_GetError();
        return false;
    }
    const SDL_Rect fit = Fit(_canvasSize, surface->w, surface->h);
    if (_canvas && _canvas->width() == fit.w && _canvas->height() == fit.h) {
        // The size can stay while the position shifts, as when only the bars grow, so _fit is
        // still updated.
        _fit = fit;
        return true;
    }
    // A new size starts the frame and its caches afresh: pictures are kept at the old scale.
    RenderOptions options = _options;
    options.pixelScale = static_cast<float>(fit.w) / _canvasSize.x;
    auto created = OffscreenRenderer::Create(fit.w, fit.h, options);
    if (!created.renderer) {
        error = created.error;
        return false;
    }
    // Replaced only once the new renderer exists; after a failure the old canvas and _fit still
    // match.
    _canvas = std::move(created.renderer);
    _fit = fit;
    resized = true;
    return true;
}

bool SoftwareWindowFrame::Present(World& world, bool whole) {
    bool resized = false;
    if (std::string error; !FitFrame(resized, error)) {
        if (!error.empty()) Log::Error("render", error);
        return false;
    }
    whole = whole || resized;
    // A moving picture is drawn at most every other frame: 30 a second are smooth enough for
    // what the screens animate, at half the cost.
    if (!whole && _drewLastFrame) {
        // Clearing the flag lets the next call draw, so a steady animation alternates between
        // drawing and skipping.
        _drewLastFrame = false;
        return false;
    }
    // The flag is already false when RenderChanged is reached, so a call that draws nothing does
    // not delay the next change.
    if (whole) _canvas->Render(world);
    else if (!_canvas->RenderChanged(world)) return false;
    _drewLastFrame = true;
    return Show(whole);
}

bool SoftwareWindowFrame::Show(bool whole) {
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (!surface) return false;
    // Blackens the bars around _fit; the blit below covers only the box itself.
    if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_Surface* frame = _canvas->frame();
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    // SDL_BlitSurface writes the clipped rectangle back into its argument, so it gets a copy of
    // _fit.
    SDL_Rect to = _fit;
    SDL_BlitSurface(frame, nullptr, surface, &to);
    return SDL_UpdateWindowSurface(_window) == 0;
}

Vector2 SoftwareWindowFrame::ToCanvas(int x, int y) const {
    if (_fit.w <= 0 || _fit.h <= 0) return {};
    const float sx = _canvasSize.x / static_cast<float>(_fit.w);
    const float sy = _canvasSize.y / static_cast<float>(_fit.h);
    // The half aims at the pixel's centre. With the fit (0, 75, 800, 450) of a 1600 x 900 canvas,
    // window point (400, 300) gives cx 801 and cy 451, returned as (801, 449). Points on the bars
    // land outside the canvas, as nothing is clamped.
    const float cx = (static_cast<float>(x - _fit.x) + 0.5f) * sx;
    const float cy = (static_cast<float>(y - _fit.y) + 0.5f) * sy;
    return {cx, _canvasSize.y - cy};
}

bool SoftwareWindowFrame::SavePng(World& world, const std::string& path, std::string& error) {
    bool resized = false;
    if (!FitFrame(resized, error)) return false;
    _canvas->Render(world);
    return _canvas->SavePng(path, error);
}

}  // namespace engine::detail
