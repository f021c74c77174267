#include "engine/render/CaretRenderer.h"

#include "engine/render/PixelMath.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine::detail {

namespace {

// Where the caret stands in its block: after the last piece of the text before it.
struct CaretSpot {
    int x = 0;
    int y = 0;
};

CaretSpot Locate(GlyphMetrics& metrics, const LabelKey& key, std::string_view before) {
    if (before.empty()) return {};
    TextLayoutOptions layout = key.layout;
    layout.alignX = 0;  // a single line starts its block whatever its alignment
    const TextBlock block = LayoutText(ParseRichText(before, key.style, false), layout, metrics);
    if (block.pieces.empty()) return {};
    const PlacedText& last = block.pieces.back();
    if (before.back() == '\n') {
        const float step = static_cast<float>(metrics.LineHeight(key.style)) * key.layout.lineSpacing;
        return {0, last.y + static_cast<int>(std::lround(step))};
    }
    return {last.x + metrics.Width(last.text, last.style), last.y};
}

// The spot of the last caret drawn: a lit caret is drawn every frame, a layout only when it moved.
struct LastSpot {
    std::string before;
    TextStyle style;
    std::optional<int> wrapWidth;
    float lineSpacing = 1;
    CaretSpot spot;
};

CaretSpot CachedLocate(GlyphMetrics& metrics, const LabelKey& key, std::string_view before) {
    static LastSpot last;
    const bool same = last.before == before && last.style == key.style && last.wrapWidth == key.layout.wrapWidth &&
                      last.lineSpacing == key.layout.lineSpacing;
    if (!same) last = {std::string(before), key.style, key.layout.wrapWidth, key.layout.lineSpacing,
                       Locate(metrics, key, before)};
    return last.spot;
}

}  // namespace

void DrawCaret(SDL_Renderer* renderer, GlyphMetrics& metrics, const LabelKey& key, std::size_t at,
               SDL_FPoint blockTopLeft, float alpha) {
    const std::string_view before = std::string_view(key.text).substr(0, std::min(at, key.text.size()));
    const CaretSpot spot = CachedLocate(metrics, key, before);
    const int height = std::max(1, metrics.LineHeight(key.style));
    const int width = std::max(2, key.style.size / 16);
    const SDL_Rect bar{static_cast<int>(std::lround(blockTopLeft.x)) + spot.x - width / 2,
                       static_cast<int>(std::lround(blockTopLeft.y)) + spot.y, width, height};
    const Color& c = key.style.color;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a * alpha));
    SDL_RenderFillRect(renderer, &bar);
}

}  // namespace engine::detail
