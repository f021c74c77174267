#include "engine/render/TextCache.h"

#include "engine/render/CacheKeyBytes.h"
#include "engine/render/PixelMath.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::detail {

namespace {

// A label not drawn for this many frames is dropped.
constexpr std::uint64_t TEXT_KEEP_FRAMES = 120;
// Past this many labels the least recently drawn go first.
constexpr std::size_t MAX_LABELS = 2048;

// Lays src over dst at (x, y), both unpremultiplied ARGB8888: a blit onto transparent
// pixels would darken the glyphs' edges, a plain copy would cut overlapping lines.
void Composite(SDL_Surface& src, SDL_Surface& dst, int x, int y) {
    if (src.format->format != SDL_PIXELFORMAT_ARGB8888) return;
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(dst.w, x + src.w), y1 = std::min(dst.h, y + src.h);
    for (int row = y0; row < y1; ++row) {
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src.pixels) + (row - y) * src.pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst.pixels) + row * dst.pitch);
        for (int col = x0; col < x1; ++col) {
            const Uint32 s = in[col - x];
            const Uint32 sa = s >> 24;
            if (sa == 0) continue;
            Uint32& d = out[col];
            const Uint32 da = d >> 24;
            if (da == 0 || sa == 255) {
                d = s;
                continue;
            }
            // Porter-Duff "over" in 0..255 fixed point.
            const Uint32 keep = da * (255 - sa) / 255;
            const Uint32 a = sa + keep;
            const auto mix = [&](int shift) {
                const Uint32 sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
                return ((sc * sa + dc * keep) / a) << shift;
            };
            d = (a << 24) | mix(16) | mix(8) | mix(0);
        }
    }
}

}  // namespace

void TextCache::KeyString(const LabelKey& key, std::string& out) {
    out.clear();
    const Color& c = key.style.color;
    const Color& o = key.outlineColor;
    for (float v : {c.r, c.g, c.b, c.a, key.layout.lineSpacing, key.layout.alignX, o.r, o.g, o.b, o.a})
        AppendBytes(out, v);
    for (int v : {key.style.size, key.layout.wrapWidth.value_or(-1), key.layout.maxHeight.value_or(-1),
                  key.layout.maxSide, key.style.face, key.outline})
        AppendBytes(out, v);
    out += static_cast<char>((key.richText ? 1 : 0) | (key.style.bold ? 2 : 0) | (key.style.italic ? 4 : 0));
    out += key.text;
}

TextCache::Label TextCache::Get(const LabelKey& key) {
    KeyString(key, _key);
    auto it = _entries.find(_key);
    if (it == _entries.end()) {
        if (_entries.size() >= MAX_LABELS) {
            auto oldest = std::min_element(_entries.begin(), _entries.end(), [](const auto& a, const auto& b) {
                return a.second.lastUsed < b.second.lastUsed;
            });
            _entries.erase(oldest);
        }
        it = _entries.emplace(_key, Draw(key)).first;
    }
    it->second.lastUsed = _frame;
    return {it->second.texture.get(), it->second.width, it->second.height};
}

void TextCache::EndFrame() {
    ++_frame;
    std::erase_if(_entries, [&](const auto& e) { return _frame - e.second.lastUsed > TEXT_KEEP_FRAMES; });
}

TextCache::Entry TextCache::Draw(const LabelKey& key) {
    Entry entry;
    if (key.style.face < 0) return entry;
    const TextBlock block = LayoutText(ParseRichText(key.text, key.style, key.richText), key.layout, _fonts);
    if (block.width <= 0 || block.height <= 0 || block.pieces.empty()) return entry;
    const int o = std::max(0, key.outline);
    // Each piece is rendered whole, which can be a pixel or two wider than the layout's sum of its
    // words and spaces (their advances' fractions add up): the label holds all of it, or the
    // piece's last letter would be cut.
    int inner = block.width;
    for (const PlacedText& piece : block.pieces) inner = std::max(inner, piece.x + _fonts.Width(piece.text, piece.style));
    inner = std::min(inner, key.layout.maxSide);
    const int width = inner + 2 * o, height = block.height + 2 * o;
    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas) return entry;
    SDL_FillRect(canvas.get(), nullptr, 0);
    // Every outline first, so that no line's outline covers the glyphs of the line above.
    if (o > 0)
        for (const PlacedText& piece : block.pieces) {
            Color edge = key.outlineColor;
            edge.a *= piece.style.color.a;
            DrawPiece(piece, o, edge, *canvas, piece.x, piece.y);
        }
    for (const PlacedText& piece : block.pieces) DrawPiece(piece, 0, piece.style.color, *canvas, piece.x + o, piece.y + o);
    entry.texture.reset(SDL_CreateTextureFromSurface(_renderer, canvas.get()));
    if (!entry.texture) return entry;
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    entry.width = width;
    entry.height = height;
    return entry;
}

void TextCache::DrawPiece(const PlacedText& piece, int outline, Color color, SDL_Surface& canvas, int x, int y) {
    TTF_Font* font = _fonts.Get(piece.style, outline);
    if (!font) return;
    const SDL_Color colour{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, piece.text.c_str(), colour));
    if (glyphs) Composite(*glyphs, canvas, x, y);
}

}  // namespace engine::detail
