/*
 * Turns a world's canvases into SDL draw calls. Each public draw collects items into _items,
 * settles what _lastFrame and _dirty may still claim about the frame, and calls DrawItems, which
 * clears, clips and dispatches by kind. Text goes through PlaceText, which is shared with the
 * footprint code so that the area repainted matches the label drawn. Canvas coordinates have y
 * upwards while SDL counts rows downwards, so positions are flipped against _size.y. The clip kept
 * in _clip must stay equal to the one set on the renderer, or SetClip will skip a change that is
 * needed.
 */
#include "engine/render/CanvasRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/CaretRenderer.h"
#include "engine/render/FontLocator.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/PixelMath.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

// The largest label texture, across or down.
constexpr int MAX_LABEL_SIDE = 4096;

bool IsEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

}  // namespace

// Alpha is left alone. A channel of 0.8 becomes 0.4 at shade 0.5 and 0.9 at shade 1.5; from shade
// 2 upwards the colour is white.
Color Shaded(Color color, float shade) {
    if (shade < 1) return {color.r * shade, color.g * shade, color.b * shade, color.a};
    if (shade > 1) {
        const float k = std::min(shade - 1, 1.0f);
        return {color.r + (1 - color.r) * k, color.g + (1 - color.g) * k, color.b + (1 - color.b) * k, color.a};
    }
    return color;
}

// Members are built in the order the class declares them, so _fonts and _scaled exist before the
// caches that receive them. _scaled stays null without keepScaledCopies, and its users here are
// handed that null.
CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer, Vector2 canvasSize, const RenderOptions& options,
                               SDL_Surface* directTarget)
    : _renderer(renderer),
      _size(canvasSize),
      _options(options),
      _scaled(options.keepScaledCopies ? std::make_unique<ScaledCopies>(renderer) : nullptr),
      _textures(renderer, _scaled.get()),
      _texts(renderer, _fonts),
      _art(renderer),
      _shapes(renderer),
      _patches(renderer, canvasSize.y) {
    _patches.SetDirectTarget(directTarget);
    _patches.SetScaledCopies(_scaled.get());
}

bool CanvasRenderer::OpenFont() {
    // A configured path is used as it is: if it fails to open, the default font is not tried
    // instead.
    const std::optional<std::string> path = _options.fontPath.empty() ? FindDefaultFont() : _options.fontPath;
    if (!path) {
        _fontError = "DejaVuSans.ttf is in none of the system font folders (package fonts-dejavu-core)";
        return false;
    }
    if (!_fonts.Open(*path)) {
        _fontError = _fonts.error();
        return false;
    }
    // Clears the message of an earlier failed attempt.
    _fontError.clear();
    return true;
}

void CanvasRenderer::Draw(World& world) {
    // The whole frame is repainted here, so the comparison DrawChanged relies on has to start
    // afresh.
    _dirty.Reset();
    CollectDrawItems(world, _size, _items, _options.pixelScale);
    _lastFrame = FrameSignature(_items);
    DrawItems(_items, nullptr);
}

bool CanvasRenderer::DrawIfChanged(World& world) {
    CollectDrawItems(world, _size, _items, _options.pixelScale);
    const std::uint64_t signature = FrameSignature(_items);
    // _dirty needs no reset on this path: a stored signature comes from Draw or from this method,
    // and both reset it when they drew.
    if (_lastFrame && *_lastFrame == signature) return false;
    _lastFrame = signature;
    _dirty.Reset();
    DrawItems(_items, nullptr);
    return true;
}

void CanvasRenderer::DrawBeneathTexts(World& world, std::vector<DrawnLabel>& labels) {
    labels.clear();
    // The frame will lack its texts, so it must not pass for a complete one in a later
    // DrawIfChanged.
    _lastFrame.reset();
    _dirty.Reset();
    CollectDrawItems(world, _size, _items, _options.pixelScale);
    DrawItems(_items, &labels);
}

void CanvasRenderer::DrawItems(const std::vector<DrawItem>& items, std::vector<DrawnLabel>* labels,
                               const std::optional<SDL_Rect>& region) {
    // Region and clip are lifted before clearing, because a clip left on the renderer would limit
    // the fill.
    _region.reset();
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clip.reset();
    _patches.SetClip(std::nullopt);
    if (region) ClearRegion(*region);
    else ClearBackground(items);
    // Set after the clearing and before the first SetClip, which intersects each item's clip with
    // it.
    _region = region;
    _patches.SetRegion(region);
    // Filled by the _dirty.Update call in DrawChanged from the same _items, so index i means the
    // same item in both lists. A full draw does not look at them.
    const std::vector<SDL_Rect>& footprints = _dirty.footprints();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (region && (i >= footprints.size() || !SDL_HasIntersection(&footprints[i], &*region))) continue;
        // An item whose clip leaves nothing visible is skipped before any picture or label is
        // fetched for it.
        if (!SetClip(item.clip)) continue;
        switch (item.kind) {
            case DrawKind::Image: DrawImage(static_cast<const Image&>(*item.graphic), item); break;
            case DrawKind::RawImage: DrawRawImage(static_cast<const RawImage&>(*item.graphic), item); break;
            case DrawKind::Text: DrawText(static_cast<const Text&>(*item.graphic), item, labels); break;
            case DrawKind::Other: break;
        }
    }
    // Leaves the renderer unclipped, with _clip and the painter agreeing, for whoever draws next.
    _region.reset();
    _patches.SetRegion(std::nullopt);
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clip.reset();
    _patches.SetClip(std::nullopt);
    // The caches learn that the frame is over after the last item, when no draw here still needs a
    // texture obtained from them.
    _textures.EndFrame();
    if (_scaled) _scaled->EndFrame();
    _texts.EndFrame();
    _art.EndFrame();
}

// Items drawn before an opaque fill may blend with stale pixels in the skipped rows, which does no
// harm because that fill then replaces them. This holds for full draws; a partial one uses
// ClearRegion.
void CanvasRenderer::ClearBackground(const std::vector<DrawItem>& items) {
    const int width = Pixel(_size.x), height = Pixel(_size.y);
    _coveredRows.clear();
    for (const DrawItem& item : items) {
        const auto* image = item.kind == DrawKind::Image ? static_cast<const Image*>(item.graphic) : nullptr;
        const std::optional<SDL_Rect> fill = image ? OpaqueFill(*image, item) : std::nullopt;
        // The fill must span the full width, since rows are skipped whole.
        if (fill && fill->x <= 0 && fill->x + fill->w >= width && fill->h > 0)
            _coveredRows.emplace_back(fill->y, fill->y + fill->h);
    }
    // The sweep below needs the spans ordered by their top row.
    std::sort(_coveredRows.begin(), _coveredRows.end());
    const Color& bg = _options.background;
    const SDL_Color colour{Channel(bg.r), Channel(bg.g), Channel(bg.b), 255};
    int row = 0;  // the rows above are cleared or covered
    for (const auto& [top, bottom] : _coveredRows) {
        // In a frame 100 high with spans 10..30 and 20..50, this clears 0..10, skips the overlap,
        // and the last fill clears 50..100.
        if (top > row) _patches.Fill({0, row, width, top - row}, colour);
        row = std::max(row, bottom);
    }
    if (row < height) _patches.Fill({0, row, width, height - row}, colour);
}

void CanvasRenderer::DrawRawImage(const RawImage& image, const DrawItem& item) {
    const auto& source = image.texture();
    SDL_Texture* texture = _textures.Get(source);
    if (!texture) return;
    const Rect whole{0, 0, static_cast<float>(source->width), static_cast<float>(source->height)};
    const Rect uv = image.uvRect();
    // The uv rectangle is scaled to texture pixels and cut to the texture: {0.5, 0, 1, 1} of a 100
    // by 50 texture leaves {50, 0, 50, 50}.
    const Rect part = Intersect({uv.x * whole.width, uv.y * whole.height, uv.width * whole.width, uv.height * whole.height},
                                whole);
    if (!(part.width > 0) || !(part.height > 0)) return;
    Color tint = Shaded(image.color(), item.shade);
    tint.a *= item.alpha;
    const PatchSource picture{texture, {whole.width, whole.height}, part, {}};
    if (!image.mesh().empty()) return _patches.DrawMesh(picture, item.rect, image.mesh(), {tint}, item.transform);
    _patches.Draw(picture, item.rect, {}, {tint}, item.transform);
}

std::optional<CanvasRenderer::PlacedText> CanvasRenderer::PlaceText(const Text& text, const DrawItem& item,
                                                                     bool withCaret) {
    PlacedText out;
    out.caret = withCaret ? InputField::CaretInLabel(text) : std::nullopt;
    // An empty field still goes on when it has a caret to show.
    if (text.text().empty() && !out.caret) return std::nullopt;
    const Rect& r = item.rect;
    // The label is laid out in the frame's pixels; placed is in canvas units, as item.rect is.
    const float k = _options.pixelScale;
    // Glyphs are rasterised at their final pixel size; fabs lets a mirrored text keep a positive
    // size, and a scale of zero draws nothing.
    const float scale = std::fabs(text.transform().lossyScale().y) * k;
    if (!(scale > 0)) return std::nullopt;
    LabelKey& key = out.key;
    // Bounds the work for very long texts, and the key then holds just the part that is laid out.
    key.text = text.text().substr(0, LayoutPrefixBytes(text.text()));
    key.richText = text.supportRichText();
    key.style.color = text.color();
    key.style.face = _fonts.FaceIndex(text.font());
    if (key.style.face < 0) return std::nullopt;
    // Font size 14 at scale 1.5 becomes 21 pixels.
    key.style.size = std::clamp(Pixel(static_cast<float>(text.ResolvedFontSize()) * scale), 1, MAX_FONT_SIZE);
    // Without wrapping, wrapWidth stays unset; the same goes for maxHeight when the text may
    // overflow.
    if (text.horizontalOverflow() == Text::HorizontalOverflow::Wrap)
        key.layout.wrapWidth = std::clamp(Pixel(r.width * k), 1, MAX_LABEL_SIDE);
    if (text.verticalOverflow() == Text::VerticalOverflow::Truncate)
        key.layout.maxHeight = std::clamp(Pixel(r.height * k), 0, MAX_LABEL_SIDE);
    key.layout.lineSpacing = text.lineSpacing();
    key.layout.alignX = AnchorFractionX(text.alignment());
    key.layout.maxSide = MAX_LABEL_SIDE;
    key.outline = Pixel(text.outlineWidth() * scale);
    key.outlineColor = text.outlineColor();
    out.label = key.text.empty() ? TextCache::Label{} : _texts.Get(key);
    if (!out.label.texture && !out.caret) return std::nullopt;
    // The outline reaches past the text's own box; an empty field's caret stands where its first line would.
    const float w = static_cast<float>(out.label.width);
    const float h = out.label.texture ? static_cast<float>(out.label.height)
                                      : static_cast<float>(_fonts.LineHeight(key.style) + 2 * key.outline);
    const float outline = static_cast<float>(key.outline);
    const float inner = w - 2.0f * outline, innerH = h - 2.0f * outline;
    // Aligns the text without its outline, then steps back by the outline. In frame pixels, a
    // label 44 wide with outline 2 has an inner width of 40; centred in a box at 10, 100 wide, it
    // gets x = 10 + 30 - 2 = 38, so its glyphs start at 40.
    const float x = r.x * k + (r.width * k - inner) * key.layout.alignX - outline;
    // The anchor fraction counts from the top and y counts from the bottom, hence the 1 minus.
    const float bottom = r.y * k + (r.height * k - innerH) * (1 - AnchorFractionFromTop(text.alignment())) - outline;
    // Snapped to whole frame pixels before returning to canvas units, so glyphs are not resampled
    // between pixels: at a scale of 2, 33.4 becomes 33 and then 16.5.
    out.placed = {static_cast<float>(Pixel(x)) / k, static_cast<float>(Pixel(bottom)) / k, w / k, h / k};
    return out;
}

void CanvasRenderer::DrawText(const Text& text, const DrawItem& item, std::vector<DrawnLabel>* labels) {
    // Collecting labels asks for no caret, so the caret branch below belongs to real drawing.
    const std::optional<PlacedText> placement = PlaceText(text, item, !labels);
    if (!placement) return;
    const auto& [key, label, placed, caret] = *placement;
    const Rect& r = item.rect;
    const float w = placed.width, h = placed.height;
    const auto pixelsWide = static_cast<float>(label.width), pixelsHigh = static_cast<float>(label.height);
    if (labels) {
        const Rect box = item.transform.Bounds(placed);
        TextLayoutOptions whole = key.layout;
        // Laid out again without the height limit, so that lines truncation would drop still count
        // in the measured size.
        whole.maxHeight.reset();
        const TextBlock lines = LayoutText(ParseRichText(key.text, key.style, key.richText), whole, _fonts);
        labels->push_back({&text, ToPixels(box, _size.y), {text.color().r, text.color().g, text.color().b,
                                                            text.color().a * item.alpha},
                           key.style.size, key.outline > 0, text.outlineColor(),
                           ToPixels(item.transform.Bounds(r), _size.y), lines.width, lines.height, lines.wordSplit});
        return;
    }
    // The glyph colours are already in the texture, and a tint multiplies, so it can darken but
    // not lighten; a shade above 1 counts as 1.
    const Color tint = Shaded({1, 1, 1, item.alpha}, std::min(item.shade, 1.0f));
    const PatchSource source{label.texture, {pixelsWide, pixelsHigh}, {0, 0, pixelsWide, pixelsHigh}, {}};
    if (caret) {
        // An empty field has no label texture, just the caret.
        if (label.texture) _patches.Draw(source, placed, {}, {tint}, item.transform);
        const float outline = static_cast<float>(key.outline);
        // The block's top edge is yMax, as y grows upwards; the outline is then stepped over to
        // reach the text itself.
        const Vector2 corner = item.transform.Apply({placed.x, placed.yMax()});
        const SDL_FPoint topLeft{corner.x + outline, _size.y - corner.y + outline};
        detail::DrawCaret(_renderer, _fonts, key, *caret, topLeft, item.alpha);
        return;
    }
    if (item.transform.IsAxisAligned()) {
        _patches.Draw(source, placed, {}, {tint}, item.transform);
        return;
    }
    // A turned label: one copy, turned about its centre, keeps its glyphs smooth.
    const Vector2 centre = item.transform.Apply(placed.center());
    const float s = item.transform.Scale();
    const SDL_FRect to{centre.x - w * s / 2, _size.y - centre.y - h * s / 2, w * s, h * s};
    // These settings stay on the cached texture, so they are set before each copy.
    SDL_SetTextureColorMod(label.texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(label.texture, Channel(tint.a));
    // The angle is negated because SDL turns clockwise for positive angles; the null centre turns
    // the label about the middle of its target.
    SDL_RenderCopyExF(_renderer, label.texture, nullptr, &to, -item.transform.RotationDegrees(), nullptr, SDL_FLIP_NONE);
}

bool CanvasRenderer::SetClip(const std::optional<Rect>& clip) {
    // Without a clip of its own, an item is still held to the region of a partial draw.
    std::optional<SDL_Rect> wanted = _region;
    if (clip) {
        const SDL_Rect rect = ToPixels(*clip, _size.y);
        if (IsEmpty(rect)) return false;
        SDL_Rect inside = rect;
        // Returning early leaves _clip and the renderer's clip as they were, so the two still
        // agree for the next item.
        if (_region && !SDL_IntersectRect(&rect, &*_region, &inside)) return false;
        wanted = inside;
    }
    // Two rectangles are compared by value; otherwise they match just when both are absent. This
    // spares SDL a call when neighbouring items share a clip.
    const bool same = wanted && _clip ? SDL_RectEquals(&*wanted, &*_clip) == SDL_TRUE : wanted.has_value() == _clip.has_value();
    if (!same) SDL_RenderSetClipRect(_renderer, wanted ? &*wanted : nullptr);
    _clip = wanted;
    _patches.SetClip(_clip);
    return true;
}

}  // namespace engine::detail
