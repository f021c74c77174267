#include "engine/render/CanvasRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/CaretRenderer.h"
#include "engine/render/FontLocator.h"
#include "engine/render/RadialFill.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

// Keeps far-off coordinates inside int range.
constexpr float COORDINATE_LIMIT = 1 << 24;
// The largest label texture, across or down.
constexpr int MAX_LABEL_SIDE = 4096;

int Pixel(float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::lround(std::clamp(v, -COORDINATE_LIMIT, COORDINATE_LIMIT)));
}
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
bool IsEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// The part of a filled image that shows, in 0..1 of the image (y upwards).
Rect FilledPart(const Image& image) {
    const float a = image.fillAmount();
    if (image.fillMethod() == Image::FillMethod::Horizontal)
        return image.fillOrigin() == 1 ? Rect{1 - a, 0, a, 1} : Rect{0, 0, a, 1};
    return image.fillOrigin() == 1 ? Rect{0, 1 - a, 1, a} : Rect{0, 0, 1, a};
}

Rect Part(const Rect& whole, const Rect& unit) {
    return {whole.x + unit.x * whole.width, whole.y + unit.y * whole.height, unit.width * whole.width,
            unit.height * whole.height};
}

// The largest rectangle of the aspect inside box, centred.
Rect Fitted(const Rect& box, float aspect) {
    if (!(aspect > 0) || !(box.height > 0)) return box;
    if (box.width / box.height > aspect) {
        const float w = box.height * aspect;
        return {box.x + (box.width - w) / 2, box.y, w, box.height};
    }
    const float h = box.width / aspect;
    return {box.x, box.y + (box.height - h) / 2, box.width, h};
}

}  // namespace

CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer, Vector2 canvasSize, const RenderOptions& options)
    : _renderer(renderer), _size(canvasSize), _options(options), _textures(renderer), _texts(renderer, _fonts) {}

bool CanvasRenderer::OpenFont() {
    const std::optional<std::string> path = _options.fontPath.empty() ? FindDefaultFont() : _options.fontPath;
    if (!path) {
        _fontError = "DejaVuSans.ttf is in none of the system font folders (package fonts-dejavu-core)";
        return false;
    }
    if (!_fonts.Open(*path)) {
        _fontError = _fonts.error();
        return false;
    }
    _fontError.clear();
    return true;
}

void CanvasRenderer::Draw(World& world) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clip.reset();
    const Color& bg = _options.background;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, Channel(bg.r), Channel(bg.g), Channel(bg.b), 255);
    SDL_RenderClear(_renderer);
    for (const DrawItem& item : CollectDrawItems(world, _size)) {
        if (!SetClip(item.clip)) continue;
        if (auto* image = dynamic_cast<const Image*>(item.graphic)) DrawImage(*image, item);
        else if (auto* raw = dynamic_cast<const RawImage*>(item.graphic)) DrawRawImage(*raw, item);
        else if (auto* text = dynamic_cast<const Text*>(item.graphic)) DrawText(*text, item);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clip.reset();
    _textures.EndFrame();
    _texts.EndFrame();
}

void CanvasRenderer::DrawImage(const Image& image, const DrawItem& item) {
    const Sprite* sprite = image.sprite().get();
    SDL_Texture* texture = sprite ? _textures.Get(sprite->texture) : nullptr;
    if (sprite && !texture) return;  // a picture that cannot be drawn is left out, not shown as a block
    Rect dst = item.rect;
    Rect src;
    Vector2 textureSize;
    if (sprite) {
        textureSize = {static_cast<float>(sprite->texture->width), static_cast<float>(sprite->texture->height)};
        src = Intersect(sprite->rect, {0, 0, textureSize.x, textureSize.y});
        if (!(src.width > 0) || !(src.height > 0)) return;
        if (image.preserveAspect()) dst = Fitted(dst, src.width / src.height);
    }
    if (image.type() == Image::Type::Filled && image.fillAmount() < 1) {
        if (!(image.fillAmount() > 0)) return;
        if (image.fillMethod() == Image::FillMethod::Radial360) {
            DrawRadial(texture, textureSize, src, dst, image.color(), item.alpha, image.fillAmount(),
                       image.fillOrigin());
            return;
        }
        const Rect part = FilledPart(image);
        dst = Part(dst, part);
        src = Part(src, part);
    }
    DrawQuad(texture, static_cast<int>(textureSize.y), src, dst, image.color(), item.alpha);
}

void CanvasRenderer::DrawRawImage(const RawImage& image, const DrawItem& item) {
    const auto& source = image.texture();
    SDL_Texture* texture = _textures.Get(source);
    if (!texture) return;
    const Rect whole{0, 0, static_cast<float>(source->width), static_cast<float>(source->height)};
    const Rect src = Intersect(Part(whole, image.uvRect()), whole);
    if (!(src.width > 0) || !(src.height > 0)) return;
    DrawQuad(texture, source->height, src, item.rect, image.color(), item.alpha);
}

void CanvasRenderer::DrawText(const Text& text, const DrawItem& item) {
    const std::optional<std::size_t> caret = InputField::CaretInLabel(text);
    if (!_fonts.isOpen() || (text.text().empty() && !caret)) return;
    const Rect& r = item.rect;
    const float scale = std::fabs(text.transform().lossyScale().y);
    if (!(scale > 0)) return;
    LabelKey key;
    key.text = text.text();
    key.richText = text.supportRichText();
    key.style.color = text.color();
    key.style.size = std::clamp(Pixel(static_cast<float>(text.ResolvedFontSize()) * scale), 1, MAX_FONT_SIZE);
    if (text.horizontalOverflow() == Text::HorizontalOverflow::Wrap)
        key.layout.wrapWidth = std::clamp(Pixel(r.width), 1, MAX_LABEL_SIDE);
    if (text.verticalOverflow() == Text::VerticalOverflow::Truncate)
        key.layout.maxHeight = std::clamp(Pixel(r.height), 0, MAX_LABEL_SIDE);
    key.layout.lineSpacing = text.lineSpacing();
    key.layout.alignX = AnchorFractionX(text.alignment());
    key.layout.maxSide = MAX_LABEL_SIDE;
    const TextCache::Label label = key.text.empty() ? TextCache::Label{} : _texts.Get(key);
    if (!label.texture && !caret) return;
    // An empty field's caret stands where its first line would.
    const float w = static_cast<float>(label.width);
    const float h = static_cast<float>(label.texture ? label.height : _fonts.LineHeight(key.style));
    const float x = r.x + (r.width - w) * key.layout.alignX;
    const float top = _size.y - r.yMax() + (r.height - h) * AnchorFractionFromTop(text.alignment());
    if (label.texture) {
        const SDL_Rect dst{Pixel(x), Pixel(top), label.width, label.height};
        SDL_SetTextureColorMod(label.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(label.texture, Channel(item.alpha));
        SDL_RenderCopy(_renderer, label.texture, nullptr, &dst);
    }
    if (caret) DrawCaret(_renderer, _fonts, key, *caret, {x, top}, item.alpha);
}

void CanvasRenderer::DrawQuad(SDL_Texture* texture, int textureHeight, Rect src, const Rect& dst, Color color,
                              float alpha) {
    const SDL_Rect to = ToPixels(dst);
    if (IsEmpty(to)) return;
    const Uint8 a = Channel(color.a * alpha);
    if (!texture) {
        SDL_SetRenderDrawBlendMode(_renderer, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, Channel(color.r), Channel(color.g), Channel(color.b), a);
        SDL_RenderFillRect(_renderer, &to);
        return;
    }
    const int x0 = Pixel(src.x), x1 = Pixel(src.xMax());
    const int y0 = textureHeight - Pixel(src.yMax()), y1 = textureHeight - Pixel(src.y);
    const SDL_Rect from{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, a);
    SDL_RenderCopy(_renderer, texture, &from, &to);
}

void CanvasRenderer::DrawRadial(SDL_Texture* texture, Vector2 textureSize, Rect src, const Rect& dst, Color color,
                                float alpha, float amount, int origin) {
    const std::vector<Vector2> fan = RadialFillFan(amount, origin);
    if (fan.size() < 3) return;
    const SDL_Color colour{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a * alpha)};
    const float top = _size.y - dst.yMax();
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(fan.size());
    for (const Vector2& p : fan) {
        SDL_Vertex v{};
        v.position = {dst.x + p.x * dst.width, top + (1 - p.y) * dst.height};
        v.color = colour;
        if (texture)
            v.tex_coord = {(src.x + p.x * src.width) / textureSize.x,
                           1 - (src.y + p.y * src.height) / textureSize.y};
        vertices.push_back(v);
    }
    std::vector<int> indices;
    for (std::size_t i = 1; i + 1 < fan.size(); ++i)
        indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    if (texture) {
        // The vertices carry the tint.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    } else {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

bool CanvasRenderer::SetClip(const std::optional<Rect>& clip) {
    if (!clip) {
        if (_clip) SDL_RenderSetClipRect(_renderer, nullptr);
        _clip.reset();
        return true;
    }
    const SDL_Rect rect = ToPixels(*clip);
    if (IsEmpty(rect)) return false;
    if (!_clip || !SDL_RectEquals(&*_clip, &rect)) SDL_RenderSetClipRect(_renderer, &rect);
    _clip = rect;
    return true;
}

SDL_Rect CanvasRenderer::ToPixels(const Rect& screen) const {
    const int x0 = Pixel(screen.x), x1 = Pixel(screen.xMax());
    const int y0 = Pixel(_size.y - screen.yMax()), y1 = Pixel(_size.y - screen.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::detail
