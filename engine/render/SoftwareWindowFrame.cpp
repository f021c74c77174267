#include "engine/render/SoftwareWindowFrame.h"

#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::detail {

SoftwareWindowFrame::SoftwareWindowFrame(SDL_Window* window, std::unique_ptr<OffscreenRenderer> canvas)
    : _window(window), _canvas(std::move(canvas)) {}

std::unique_ptr<SoftwareWindowFrame> SoftwareWindowFrame::Create(SDL_Window* window, Vector2 canvasSize,
                                                                 const RenderOptions& options, std::string& error) {
    // SDL would otherwise back the surface with a GL texture: the rasteriser this avoids.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window)) {
        error = std::string("no window surface: ") + SDL_GetError();
        return nullptr;
    }
    RenderOptions scaledOnce = options;
    scaledOnce.keepScaledCopies = true;
    auto created = OffscreenRenderer::Create(static_cast<int>(std::lround(canvasSize.x)),
                                             static_cast<int>(std::lround(canvasSize.y)), scaledOnce);
    if (!created.renderer) {
        error = created.error;
        return nullptr;
    }
    return std::unique_ptr<SoftwareWindowFrame>(new SoftwareWindowFrame(window, std::move(created.renderer)));
}

bool SoftwareWindowFrame::Present(World& world, bool whole) {
    // A moving picture is drawn at most every other frame: 30 a second are smooth enough for
    // what the screens animate, at half the cost.
    if (!whole && _drewLastFrame) {
        _drewLastFrame = false;
        return false;
    }
    if (whole) _canvas->Render(world);
    else if (!_canvas->RenderChanged(world)) return false;
    _drewLastFrame = true;
    return Show(whole);
}

bool SoftwareWindowFrame::Show(bool whole) {
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (!surface) return false;
    SDL_Surface* frame = _canvas->frame();
    const float scale = std::min(static_cast<float>(surface->w) / static_cast<float>(frame->w),
                                 static_cast<float>(surface->h) / static_cast<float>(frame->h));
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(frame->w) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(frame->h) * scale)));
    const SDL_Rect fit{(surface->w - w) / 2, (surface->h - h) / 2, w, h};
    if (!_scaled || _scaled->w != w || _scaled->h != h) {
        _scaled.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, frame->format->format));
        if (!_scaled) return false;
        SDL_SetSurfaceBlendMode(_scaled.get(), SDL_BLENDMODE_NONE);
        whole = true;
    }
    if (whole || !SDL_RectEquals(&fit, &_fit)) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    _fit = fit;
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    if (w == frame->w && h == frame->h) SDL_BlitSurface(frame, nullptr, _scaled.get(), nullptr);
    else SDL_SoftStretchLinear(frame, nullptr, _scaled.get(), nullptr);
    SDL_Rect to = fit;
    SDL_BlitSurface(_scaled.get(), nullptr, surface, &to);
    return SDL_UpdateWindowSurface(_window) == 0;
}

Vector2 SoftwareWindowFrame::ToCanvas(int x, int y) const {
    const SDL_Surface* frame = _canvas->frame();
    if (_fit.w <= 0 || _fit.h <= 0) return {};
    const float sx = static_cast<float>(frame->w) / static_cast<float>(_fit.w);
    const float sy = static_cast<float>(frame->h) / static_cast<float>(_fit.h);
    const float cx = (static_cast<float>(x - _fit.x) + 0.5f) * sx;
    const float cy = (static_cast<float>(y - _fit.y) + 0.5f) * sy;
    return {cx, static_cast<float>(frame->h) - cy};
}

bool SoftwareWindowFrame::SavePng(World& world, const std::string& path, std::string& error) {
    _canvas->Render(world);
    return _canvas->SavePng(path, error);
}

}  // namespace engine::detail
