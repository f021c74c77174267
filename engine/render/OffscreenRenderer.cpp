/*
 * Renders a world in software into a surface in memory, which can be saved, read pixel by pixel or
 * used to measure texts. Create builds the surface, the SDL renderer on it and the canvas renderer
 * that does the drawing, in that order, since each needs the one before. The drawing methods flush
 * SDL's queue so that the surface is complete when read. The two measuring methods draw into the
 * same surface, so they replace the frame shown before.
 */
#include "engine/render/OffscreenRenderer.h"

#include "engine/render/CanvasRenderer.h"
#include "engine/render/SdlHandles.h"

#include <SDL_image.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int MAX_SIDE = 16384;
// The share of a text's background that may contrast less than the ratio reported.
constexpr double SPARE_SHARE = 0.1;

// The pixel's alpha is dropped: the frame is treated as opaque.
Color ToColor(Rgba32 c) { return Color::FromBytes(c.r, c.g, c.b); }

// The glyph colour over the background, as blended on screen.
Color Over(Color glyph, Color background) {
    // The glyph's alpha becomes the blend weight: white at alpha 0.25 over black gives a grey of
    // 0.25.
    return math::Lerp(background, Color{glyph.r, glyph.g, glyph.b, 1}, glyph.a);
}

}  // namespace

// Members are destroyed from last to first, so the renderer goes before the surface it draws on.
struct OffscreenRenderer::Impl {
    detail::SurfacePtr frame;
    detail::SdlRendererPtr renderer;
    std::unique_ptr<detail::CanvasRenderer> canvas;  // last, so gone first: it holds the renderer's textures
};

OffscreenRenderer::OffscreenRenderer(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
OffscreenRenderer::~OffscreenRenderer() = default;

OffscreenRenderer::Result OffscreenRenderer::Create(int width, int height, const RenderOptions& options) {
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE)
        return {nullptr, "the frame size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range"};
    // The first test also refuses NaN, which is not above 0; the second refuses infinity.
    if (!(options.pixelScale > 0) || !std::isfinite(options.pixelScale))
        return {nullptr, "the pixel scale " + std::to_string(options.pixelScale) + " is not a positive number"};
    auto impl = std::make_unique<Impl>();
    impl->frame.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!impl->frame) return {nullptr, std::string("no memory for the frame: ") + SDL_GetError()};
    impl->renderer.reset(SDL_CreateSoftwareRenderer(impl->frame.get()));
    if (!impl->renderer) return {nullptr, std::string("no software renderer: ") + SDL_GetError()};
    impl->canvas = std::make_unique<detail::CanvasRenderer>(
        impl->renderer.get(), Vector2{static_cast<float>(width), static_cast<float>(height)}, options, impl->frame.get());
    // A missing font is logged but does not fail the creation, so the rest of the picture can
    // still be drawn; fontError() keeps the reason.
    if (!impl->canvas->OpenFont())
        Log::Error("render", impl->canvas->fontError() + "; texts are not drawn");
    return {std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(std::move(impl))), {}};
}

int OffscreenRenderer::width() const { return _impl->frame->w; }
int OffscreenRenderer::height() const { return _impl->frame->h; }
const std::string& OffscreenRenderer::fontError() const { return _impl->canvas->fontError(); }

void OffscreenRenderer::Render(World& world) {
    _impl->canvas->Draw(world);
    // SDL queues draw commands, so the surface may lack the last of them until this call.
    SDL_RenderFlush(_impl->renderer.get());
}

bool OffscreenRenderer::RenderIfChanged(World& world) {
    // Returns before the flush when nothing was drawn: the surface still holds the earlier frame.
    if (!_impl->canvas->DrawIfChanged(world)) return false;
    SDL_RenderFlush(_impl->renderer.get());
    return true;
}

bool OffscreenRenderer::RenderChanged(World& world) {
    if (!_impl->canvas->DrawChanged(world)) return false;
    SDL_RenderFlush(_impl->renderer.get());
    return true;
}

SDL_Surface* OffscreenRenderer::frame() const { return _impl->frame.get(); }

bool OffscreenRenderer::SavePng(const std::string& path, std::string& error) const {
    if (IMG_SavePNG(_impl->frame.get(), path.c_str()) != 0) {
        error = std::string("cannot write ") + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

// Compares each label's colour with the pixels lying under its box. The ratio reported is a low
// one among those pixels rather than the average, so a label crossing a bright patch is judged by
// its hard part. Labels wholly off the frame get no result.
std::vector<TextContrast> OffscreenRenderer::MeasureTextContrast(World& world) {
    std::vector<detail::DrawnLabel> labels;
    _impl->canvas->DrawBeneathTexts(world, labels);
    // Needed before PixelAt reads the surface below.
    SDL_RenderFlush(_impl->renderer.get());
    std::vector<TextContrast> results;
    for (const detail::DrawnLabel& label : labels) {
        TextContrast result;
        result.path = label.text->gameObject().Path();
        result.object = &label.text->gameObject();
        result.text = label.text->VisibleText();
        result.pixelSize = label.pixelSize;
        result.required = RequiredContrast(label.pixelSize);
        if (label.outlined) {
            // An outlined glyph is bordered by its outline, so that colour is the background and
            // no pixels are read.
            result.ratio = ContrastRatio(Over(label.color, label.outlineColor), label.outlineColor);
        } else {
            std::vector<float> ratios;
            const SDL_Rect& b = label.box;
            // Cut to the frame, because PixelAt answers zeros outside it, which would count as
            // black background.
            for (int y = std::max(0, b.y); y < std::min(height(), b.y + b.h); ++y)
                for (int x = std::max(0, b.x); x < std::min(width(), b.x + b.w); ++x) {
                    const Color beneath = ToColor(PixelAt(x, y));
                    ratios.push_back(ContrastRatio(Over(label.color, beneath), beneath));
                }
            // Also keeps nth below from pointing at the end of an empty list.
            if (ratios.empty()) continue;  // off the frame
            // With 200 pixels the index is 20, so 20 pixels may contrast less than the ratio
            // reported; with fewer than 10 it is 0, the worst pixel. A share below 1 keeps the
            // index inside the list.
            const auto nth = ratios.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(ratios.size()) * SPARE_SHARE);
            // Puts just this one element in its sorted place, which is cheaper than sorting a
            // ratio for every pixel.
            std::nth_element(ratios.begin(), nth, ratios.end());
            result.ratio = *nth;
        }
        results.push_back(std::move(result));
    }
    return results;
}

std::vector<TextFit> OffscreenRenderer::MeasureTextFit(World& world) {
    std::vector<detail::DrawnLabel> labels;
    // No flush follows, since only the labels' measurements are used and no pixel is read.
    _impl->canvas->DrawBeneathTexts(world, labels);
    std::vector<TextFit> results;
    for (const detail::DrawnLabel& label : labels) {
        auto toRect = [](const SDL_Rect& r) {
            return Rect{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
        };
        results.push_back({&label.text->gameObject(), label.text->gameObject().Path(), label.text->VisibleText(),
                           toRect(label.rect), toRect(label.box),
                           label.linesWidth, label.linesHeight, label.wordSplit});
    }
    return results;
}

std::size_t OffscreenRenderer::artRasterised() const { return _impl->canvas->artRasterised(); }

Rgba32 OffscreenRenderer::PixelAt(int x, int y) const {
    const SDL_Surface& frame = *_impl->frame;
    if (x < 0 || y < 0 || x >= frame.w || y >= frame.h) return {0, 0, 0, 0};
    // Rows are stepped by the pitch in bytes, which may exceed the width times 4; only within the
    // row is the pointer read as 32-bit pixels.
    const auto* row = static_cast<const Uint8*>(frame.pixels) + static_cast<std::ptrdiff_t>(y) * frame.pitch;
    const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
    // The shifts follow the ARGB8888 format chosen in Create: 0xFF336699 gives red 0x33, green
    // 0x66, blue 0x99 and alpha 0xFF.
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
            static_cast<std::uint8_t>(p >> 24)};
}

}  // namespace engine
