/*
 * Redraws just the part of the frame that differs from the previous draw. DrawChanged collects the
 * items, gives each a signature and lets _dirty turn signatures and footprints into one box, which
 * DrawItems then clears and repaints. Footprint has to cover whatever the draw methods paint for
 * an item, because DrawItems skips items whose footprint misses the box; an effect that paints
 * outside item.rect must be allowed for there too.
 */
#include "engine/render/CanvasRenderer.h"

#include "engine/core/World.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/PixelMath.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

// Room around an item's pixels for smoothed edges and rounding.
constexpr int FOOTPRINT_MARGIN = 2;

Rect Spanning(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

}  // namespace

std::optional<SDL_Rect> CanvasRenderer::DrawChanged(World& world) {
    CollectDrawItems(world, _size, _items, _options.pixelScale);
    // A partial draw leaves no whole-frame signature, so the next DrawIfChanged has nothing to
    // match and draws.
    _lastFrame.reset();
    _signatures.resize(_items.size());
    for (std::size_t i = 0; i < _items.size(); ++i) _signatures[i] = ItemSignature(_items[i]);
    const SDL_Rect whole{0, 0, Pixel(_size.x), Pixel(_size.y)};
    const SDL_Rect region =
        _dirty.Update(_signatures, [this](std::size_t i) { return Footprint(_items[i]); }, whole);
    if (region.w <= 0 || region.h <= 0) return std::nullopt;
    // A box equal to the whole frame is passed as no region, which takes the full clear and its
    // covered-rows shortcut.
    DrawItems(_items, nullptr, SDL_RectEquals(&region, &whole) ? std::nullopt : std::optional<SDL_Rect>(region));
    return region;
}

void CanvasRenderer::ClearRegion(const SDL_Rect& region) {
    const Color& bg = _options.background;
    _patches.Fill(region, {Channel(bg.r), Channel(bg.g), Channel(bg.b), 255});
}

SDL_Rect CanvasRenderer::Footprint(const DrawItem& item) {
    Rect touched = item.rect;
    if (item.kind == DrawKind::Image) {
        const Shadow& shadow = static_cast<const Image&>(*item.graphic).shadow();
        if (shadow.visible()) {
            // A blur of 2.5 gives ceil(2.5) + 1 = 4 units on each side of the offset rectangle.
            const float margin = std::ceil(std::max(0.0f, shadow.blur)) + 1;
            touched = Spanning(touched, {item.rect.x + shadow.offset.x - margin, item.rect.y + shadow.offset.y - margin,
                                       item.rect.width + 2 * margin, item.rect.height + 2 * margin});
        }
    } else if (item.kind == DrawKind::Text) {
        const auto& text = static_cast<const Text&>(*item.graphic);
        // Placed with its caret, as DrawText does when it is not collecting labels, so the box
        // takes in the caret as well.
        const std::optional<PlacedText> placement = PlaceText(text, item, true);
        if (!placement) return {};
        // A caret stands past the last glyph.
        const float caret = placement->caret ? static_cast<float>(placement->key.style.size) / _options.pixelScale : 0;
        touched = Spanning(touched, {placement->placed.x - caret, placement->placed.y, placement->placed.width + 2 * caret,
                                   placement->placed.height});
    } else if (item.kind == DrawKind::Other) {
        return {};
    }
    SDL_Rect pixels = ToPixels(item.transform.Bounds(touched), _size.y);
    pixels = {pixels.x - FOOTPRINT_MARGIN, pixels.y - FOOTPRINT_MARGIN, pixels.w + 2 * FOOTPRINT_MARGIN,
              pixels.h + 2 * FOOTPRINT_MARGIN};
    if (!item.clip) return pixels;
    const SDL_Rect clip = ToPixels(*item.clip, _size.y);
    SDL_Rect inside{};
    return SDL_IntersectRect(&pixels, &clip, &inside) ? inside : SDL_Rect{};
}

}  // namespace engine::detail
