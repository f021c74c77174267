#include "engine/testing/DrawnCover.h"

#include "engine/core/GameObject.h"
#include "engine/media/Texture.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutTypes.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine::detail {

namespace {

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

// The part of the text's box its lines take, placed by its alignment; from the layout's size
// estimates, as the text's own preferred size is.
Rect LinesBox(const Text& text, const Rect& box) {
    const Vector2 local = text.transform().size();
    if (!(local.x > 0) || !(local.y > 0)) return {};
    const float w = box.width * std::min(1.0f, text.preferredWidth() / local.x);
    const float h = box.height * std::min(1.0f, text.preferredHeight() / local.y);
    const float x = box.x + (box.width - w) * AnchorFractionX(text.alignment());
    const float top = box.yMax() - (box.height - h) * AnchorFractionFromTop(text.alignment());
    return {x, top - h, w, h};
}

bool IsWhole(const Texture* texture) {
    if (!texture || texture->width <= 0 || texture->height <= 0) return false;
    const auto pixels = static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height);
    return texture->pixels.size() >= pixels * 4;
}

// The alpha of the texture at uv (0..1 of the part, y upwards), 0 outside it.
std::uint8_t AlphaAt(const Texture& texture, const Rect& part, Vector2 uv) {
    const float tx = part.x + uv.x * part.width, ty = part.y + uv.y * part.height;
    const int column = static_cast<int>(std::floor(tx)), fromBottom = static_cast<int>(std::floor(ty));
    if (column < 0 || column >= texture.width || fromBottom < 0 || fromBottom >= texture.height) return 0;
    const std::size_t row = static_cast<std::size_t>(texture.height - 1 - fromBottom);
    return texture.pixels[(row * static_cast<std::size_t>(texture.width) + static_cast<std::size_t>(column)) * 4 + 3];
}

bool AnyOpaque(const Texture& texture) {
    for (std::size_t i = 3; i < texture.pixels.size(); i += 4)
        if (texture.pixels[i] > 0) return true;
    return false;
}

// The point in 0..1 of the box, y upwards.
Vector2 UnitPoint(const Rect& box, Vector2 point) {
    return {(point.x - box.x) / box.width, (point.y - box.y) / box.height};
}

// uv in 0..1 of the picture kept at its aspect inside a box whose unit point it was: the
// picture fills the box along one side and is centred along the other.
Vector2 InKeptAspect(Vector2 uv, float boxAspect, float aspect) {
    if (!(aspect > 0) || !(boxAspect > 0)) return uv;
    if (boxAspect > aspect) {
        const float k = aspect / boxAspect;
        return {(uv.x - (1 - k) / 2) / k, uv.y};
    }
    const float k = boxAspect / aspect;
    return {uv.x, (uv.y - (1 - k) / 2) / k};
}

// The filled part of a cut image holds the point.
bool InFilledPart(const Image& image, Vector2 uv) {
    if (image.type() != Image::Type::Filled) return true;
    const float a = image.fillAmount();
    if (!(a > 0)) return false;
    const bool fromFar = image.fillOrigin() == 1;
    switch (image.fillMethod()) {
        case Image::FillMethod::Horizontal: return fromFar ? uv.x >= 1 - a : uv.x < a;
        case Image::FillMethod::Vertical: return fromFar ? uv.y >= 1 - a : uv.y < a;
        case Image::FillMethod::Radial360: return true;
    }
    return true;
}

bool ImageDrawsAt(const Image& image, const Rect& box, Vector2 point) {
    if (image.art()) return InFilledPart(image, UnitPoint(box, point));  // vector art: its own shape, taken whole
    const Sprite* sprite = image.sprite().get();
    if (!sprite) return InFilledPart(image, UnitPoint(box, point));  // a plain colour
    const Texture* texture = sprite->texture.get();
    const Rect part = Intersect(sprite->rect, {0, 0, texture ? static_cast<float>(texture->width) : 0.0f,
                                               texture ? static_cast<float>(texture->height) : 0.0f});
    if (!IsWhole(texture) || !(part.width > 0) || !(part.height > 0)) return false;  // drawn as nothing
    Vector2 uv = UnitPoint(box, point);
    if (image.preserveAspect()) uv = InKeptAspect(uv, box.width / box.height, part.width / part.height);
    if (!Rect{0, 0, 1, 1}.Contains(uv) || !InFilledPart(image, uv)) return false;
    // A sliced picture's edges keep their size, so a point maps to it only roughly: any opaque pixel counts.
    if (image.type() == Image::Type::Sliced) return AnyOpaque(*texture);
    return AlphaAt(*texture, part, uv) > 0;
}

}  // namespace

bool DrawsAt(const Graphic& graphic, Vector2 point) {
    if (!(graphic.color().a > 0)) return false;
    const Rect box = graphic.transform().WorldRect();
    if (!(box.width > 0) || !(box.height > 0)) return false;
    if (const auto* text = dynamic_cast<const Text*>(&graphic))
        return !IsBlank(text->VisibleText()) && LinesBox(*text, box).Contains(point);
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) return ImageDrawsAt(*image, box, point);
    if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) return IsWhole(raw->texture().get());
    return true;
}

}  // namespace engine::detail
