// How CanvasRenderer draws images: pictures (sprites, art), plain and rounded shapes, fills,
// slices, strokes and shadows.
#include "engine/render/CanvasRenderer.h"

#include "engine/render/PixelMath.h"
#include "engine/render/RadialFill.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

// The part of a filled image that shows, in 0..1 of the image (y upwards).
Rect FilledPart(const Image& image) {
    // Origin 1 keeps the far end: a quarter-full horizontal image gives {0.75, 0, 0.25, 1}, while
    // another origin gives {0, 0, 0.25, 1}.
    const float a = image.fillAmount();
    if (image.fillMethod() == Image::FillMethod::Horizontal)
        return image.fillOrigin() == 1 ? Rect{1 - a, 0, a, 1} : Rect{0, 0, a, 1};
    return image.fillOrigin() == 1 ? Rect{0, 1 - a, 1, a} : Rect{0, 0, 1, a};
}

// Maps a unit rectangle into whole: {0.75, 0, 0.25, 1} of {10, 0, 200, 50} is {160, 0, 50, 50}.
Rect Part(const Rect& whole, const Rect& unit) {
    return {whole.x + unit.x * whole.width, whole.y + unit.y * whole.height, unit.width * whole.width,
            unit.height * whole.height};
}

// The largest rectangle of the aspect inside box, centred.
Rect Fitted(const Rect& box, float aspect) {
    // Written as negated comparisons so that NaN also returns the box unchanged, and no division
    // by zero follows.
    if (!(aspect > 0) || !(box.height > 0)) return box;
    // The box is too wide, so the height is kept: aspect 1 in a 200 by 100 box gives a width of
    // 100, moved in by 50.
    if (box.width / box.height > aspect) {
        const float w = box.height * aspect;
        return {box.x + (box.width - w) / 2, box.y, w, box.height};
    }
    const float h = box.width / aspect;
    return {box.x, box.y + (box.height - h) / 2, box.width, h};
}

SliceBorder Scaled(const SliceBorder& b, float s) { return {b.left * s, b.bottom * s, b.right * s, b.top * s}; }
SliceBorder Even(float w) { return {w, w, w, w}; }
// A texture side must be a usable whole number: infinity and NaN become 1, and the rest is held to
// 1..4096 before rounding.
int PixelSide(float v) { return std::isfinite(v) ? static_cast<int>(std::lround(std::clamp(v, 1.0f, 4096.0f))) : 1; }
// Two corners can't overlap along a side: a radius of 30 on a 100 by 20 rectangle becomes 10.
float Radius(const Image& image, const Rect& r) {
    return std::min(image.cornerRadius(), std::min(r.width, r.height) / 2);
}

}  // namespace

// ClearBackground leaves rows uncleared on the strength of this answer, so a doubtful case must
// give none. A wrong yes would let the previous frame show through, while a wrong no costs just a
// fill.
std::optional<SDL_Rect> CanvasRenderer::OpaqueFill(const Image& image, const DrawItem& item) const {
    // What DrawImage fills with one opaque colour, in one rectangle, and nothing else beneath:
    // a plain, square-cornered, unfilled or full image without gradient, picture or turn.
    if (image.art() || image.sprite() || image.cornerRadius() > 0 || !item.transform.IsAxisAligned()) return std::nullopt;
    if (image.gradient().kind != Gradient::Kind::None) return std::nullopt;
    if (image.type() == Image::Type::Filled && image.fillAmount() < 1) return std::nullopt;
    // Tested on the channel value after shade and group alpha, the same product DrawImage uses for
    // its tint.
    if (Channel(Shaded(image.color(), item.shade).a * item.alpha) != 255) return std::nullopt;
    const Transform2D& t = item.transform;
    const Rect& r = item.rect;
    // As PatchPainter::DrawCopies rounds its one patch.
    const int x0 = Pixel(t.a * r.x + t.tx), x1 = Pixel(t.a * r.xMax() + t.tx);
    // Canvas y grows upwards and rows grow downwards. With a height of 100 and no transform, y
    // from 10 to 30 gives rows 90 and 70; the min and abs below turn these into a box at 70, 20
    // high, and also cope with a mirrored transform.
    const int y0 = Pixel(_size.y - (t.d * r.y + t.ty)), y1 = Pixel(_size.y - (t.d * r.yMax() + t.ty));
    SDL_Rect filled{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
    if (item.clip) {
        const SDL_Rect clip = ToPixels(*item.clip, _size.y);
        if (!SDL_IntersectRect(&filled, &clip, &filled)) return std::nullopt;
    }
    return filled;
}

bool CanvasRenderer::PictureOf(const Image& image, const DrawItem& item, PatchSource& source) {
    if (const VectorArtPtr& art = image.art()) {
        const bool sliced = image.type() == Image::Type::Sliced;
        // Sliced art is rasterised at its own size, since its borders must not stretch with the
        // rectangle; other art is rasterised at the size it covers. Art 48 wide with slice scale
        // 0.5 and transform scale 2 gives 48 pixels, while an unsliced rectangle 100 wide gives
        // 200.
        const float scale = sliced ? image.sliceScale() * item.transform.Scale() : item.transform.Scale();
        const Vector2 side = sliced ? art->size * scale : Vector2{item.rect.width, item.rect.height} * scale;
        const SvgCache::Picture picture = _art.Get(art, image.artColours(), PixelSide(side.x), PixelSide(side.y));
        if (!picture.texture) return false;
        const float w = static_cast<float>(picture.width), h = static_cast<float>(picture.height);
        source = {picture.texture, {w, h}, {0, 0, w, h}, {}};
        // The border is in the art's own pixels.
        if (sliced && art->size.x > 0) source.border = Scaled(image.sliceBorder(), w / art->size.x);
        return true;
    }
    const Sprite* sprite = image.sprite().get();
    if (!sprite) return true;
    SDL_Texture* texture = _textures.Get(sprite->texture);
    if (!texture) return false;  // a picture that cannot be drawn is left out, not shown as a block
    const Vector2 size{static_cast<float>(sprite->texture->width), static_cast<float>(sprite->texture->height)};
    // The sprite's rectangle is cut to the texture; if nothing is left, the return below drops the
    // whole image.
    source = {texture, size, Intersect(sprite->rect, {0, 0, size.x, size.y}), image.sliceBorder()};
    return source.part.width > 0 && source.part.height > 0;
}

// Paints from back to front: shadow, then body, then stroke. A partly filled image returns after
// its body, so it gets no stroke.
void CanvasRenderer::DrawImage(const Image& image, const DrawItem& item) {
    PatchSource source;
    if (!PictureOf(image, item, source)) return;
    Rect dst = item.rect;
    // Needs the source part that PictureOf has just set; a plain shape has no aspect to keep.
    if (source.texture && image.preserveAspect()) dst = Fitted(dst, source.part.width / source.part.height);
    Color tint = Shaded(image.color(), item.shade);
    tint.a *= item.alpha;
    const PatchFill fill{tint, &image.gradient()};
    if (image.shadow().visible()) DrawShadow(image, dst, item);

    if (image.type() == Image::Type::Filled && image.fillAmount() < 1) {
        // Also true for NaN, so the fill code below sees an amount between 0 and 1.
        if (!(image.fillAmount() > 0)) return;
        // A plain fill has no picture size, so a 1 by 1 source stands in for the cutting below.
        if (!source.texture) source.size = {1, 1}, source.part = {0, 0, 1, 1};
        if (image.fillMethod() == Image::FillMethod::Radial360) {
            _patches.DrawFan(source, dst, RadialFillFan(image.fillAmount(), image.fillOrigin()), fill, item.transform);
            return;
        }
        const Rect part = FilledPart(image);
        // Target and source are cut by the same fraction, so the picture is revealed rather than
        // squeezed.
        dst = Part(dst, part);
        source.part = Part(source.part, part);
        source.border = {};
        _patches.Draw(source, dst, {}, fill, item.transform);
        return;
    }
    const float radius = Radius(image, dst);
    if (source.texture) {
        const bool sliced = image.type() == Image::Type::Sliced;
        if (!sliced) source.border = {};
        // Border widths on the target, before the item's transform. Art starts again from the
        // image's own border because source.border is already in rasterised pixels; a border of 12
        // at slice scale 0.5 is 6 here.
        const SliceBorder onScreen = sliced ? (image.art() ? Scaled(image.sliceBorder(), image.sliceScale())
                                                           : Scaled(source.border, image.sliceScale()))
                                            : SliceBorder{};
        if (radius > 0 && !sliced) {
            // The fan takes radii as fractions of each side: 10 on a 200 by 50 rectangle is 0.05
            // and 0.2. A positive radius implies that both sides are positive, so the divisions
            // hold.
            _patches.DrawFan(source, dst, RoundedFan(radius / dst.width, radius / dst.height), fill, item.transform);
        } else {
            _patches.Draw(source, dst, onScreen, fill, item.transform);
        }
    } else if (radius > 0) {
        const ShapeTextures::Shape shape = _shapes.Get(radius, 0, 0);
        if (!shape.texture) return;
        // The shape is two edges and one middle pixel, which stretches: a slice of 8 makes a
        // texture 17 wide.
        const float side = static_cast<float>(2 * shape.slice + 1);
        const auto edge = static_cast<float>(shape.slice);
        _patches.Draw({shape.texture, {side, side}, {0, 0, side, side}, Even(edge)}, dst, Even(edge), fill,
                      item.transform);
    } else {
        _patches.Draw(source, dst, {}, fill, item.transform);
    }
    if (image.stroke().width > 0) DrawStroke(image, dst, item);
}

void CanvasRenderer::DrawShadow(const Image& image, const Rect& dst, const DrawItem& item) {
    const Shadow& shadow = image.shadow();
    const ShapeTextures::Shape shape = _shapes.Get(Radius(image, dst), 0, std::max(0.0f, shadow.blur));
    if (!shape.texture) return;
    const auto margin = static_cast<float>(shape.margin), edge = static_cast<float>(shape.slice);
    const float side = static_cast<float>(2 * shape.slice + 1);
    // The texture includes the blur's margin, so the target grows by it on each side to keep the
    // shadow's body the size of dst.
    const Rect under{dst.x + shadow.offset.x - margin, dst.y + shadow.offset.y - margin, dst.width + 2 * margin,
                     dst.height + 2 * margin};
    Color colour = shadow.color;
    colour.a *= item.alpha;
    _patches.Draw({shape.texture, {side, side}, {0, 0, side, side}, Even(edge)}, under, Even(edge), {colour},
                  item.transform);
}

void CanvasRenderer::DrawStroke(const Image& image, const Rect& dst, const DrawItem& item) {
    const Stroke& stroke = image.stroke();
    // Opposite sides meet at the middle at most: a stroke of 8 on a 40 by 10 rectangle is drawn 5
    // wide.
    const float width = std::min(stroke.width, std::min(dst.width, dst.height) / 2);
    const ShapeTextures::Shape shape = _shapes.Get(Radius(image, dst), width, 0);
    if (!shape.texture) return;
    const auto edge = static_cast<float>(shape.slice);
    const float side = static_cast<float>(2 * shape.slice + 1);
    Color colour = Shaded(stroke.color, item.shade);
    colour.a *= item.alpha;
    _patches.Draw({shape.texture, {side, side}, {0, 0, side, side}, Even(edge)}, dst, Even(edge), {colour},
                  item.transform);
}

}  // namespace engine::detail
