/*
 * Cuts rectangles into a grid of stops and sends each cell to SDL as a copy, a fill or a pair of
 * triangles. Draw builds the stops of both axes in shared buffers, then picks copies for
 * untinted-by-gradient upright patches and geometry for the rest. Fans and meshes skip the stops
 * and make their own vertices, but end in the same Submit, which reads the shared vertex buffer.
 * Canvas positions run upwards and SDL's rows downwards, so y is flipped once on the way to pixels
 * and once for texture coordinates.
 */
#include "engine/render/PatchPainter.h"

#include "engine/render/PixelMath.h"
#include "engine/render/SurfaceFill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::detail {

namespace {

// Cuts across a radial gradient's middle, and across each edge, so its rings look round.
constexpr int RADIAL_CUTS = 16;
constexpr int RADIAL_EDGE_CUTS = 2;

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The edges' widths, scaled down together when they are wider than the side.
std::pair<float, float> Fitted(float lead, float trail, float side) {
    // Negative widths, and those that are not a number, become 0 here.
    lead = std::max(0.0f, lead), trail = std::max(0.0f, trail);
    const float sum = lead + trail;
    // The second test also keeps a zero sum from being divided by when the side is negative.
    if (sum <= side || !(sum > 0)) return {lead, trail};
    // Edges of 30 and 10 on a side of 20 give a scale of 0.5, so they become 15 and 5 and the
    // middle shrinks to nothing.
    const float scale = std::max(0.0f, side) / sum;
    return {lead * scale, trail * scale};
}

// One axis of a patch, in screen units or in texels: lead is the edge width at start and trail the
// one at the far end.
struct Span {
    float start, length, lead, trail;
};

// Stops along one axis into stops (cut: room for the cuts): screen positions with their texture
// coordinates (0..1, along the texture's own direction: flipped for y, whose rows run from the top).
void AxisStops(Span dst, Span src, float textureSide, bool flip, int middleCuts, int edgeCuts,
               std::vector<PatchPainter::Stop>& stops, std::vector<PatchPainter::Stop>& cut) {
    // Only the screen edges are shrunk to fit; the texture's edges keep their full width and are
    // squeezed into them.
    const auto [lead, trail] = Fitted(dst.lead, dst.trail, dst.length);
    // A source without a texture may have size 0, and 1 keeps the division finite.
    const float side = textureSide > 0 ? textureSide : 1;
    const auto uv = [&](float texel) { return flip ? 1 - texel / side : texel / side; };
    stops.clear();
    stops.push_back({dst.start, uv(src.start)});
    // There are two stops without edges and four with them. An edge of zero width leaves two stops
    // in the same place, and DrawCopies skips the empty cell between them.
    if (src.lead > 0 || src.trail > 0 || lead > 0 || trail > 0) {
        stops.push_back({dst.start + lead, uv(src.start + src.lead)});
        stops.push_back({dst.start + dst.length - trail, uv(src.start + src.length - src.trail)});
    }
    stops.push_back({dst.start + dst.length, uv(src.start + src.length)});
    if (middleCuts <= 1 && edgeCuts <= 1) return;
    cut.clear();
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        // With four stops, span 1 lies between the edges; with two, the single span is all middle.
        const bool middle = stops.size() == 2 || i == 1;
        const int n = std::max(1, middle ? middleCuts : edgeCuts);
        // k stops short of n because the end of a span is the start of the next one; the last stop
        // of all is added after the loops.
        for (int k = 0; k < n; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(n);
            cut.push_back({stops[i].at + (stops[i + 1].at - stops[i].at) * t,
                           stops[i].uv + (stops[i + 1].uv - stops[i].uv) * t});
        }
    }
    cut.push_back(stops.back());
    // Swapping hands the old buffer back as scratch, so both keep their capacity for the next
    // patch.
    stops.swap(cut);
}

// The texels of part that land on shown, a piece of the whole patch to.
SDL_Rect ShownPart(const SDL_Rect& part, const SDL_Rect& to, const SDL_Rect& shown) {
    // For 10 texels drawn 100 pixels wide the ratio is 0.1: a shown piece 50 wide that starts 20
    // pixels in takes 5 texels from the third one on.
    const double sx = to.w > 0 ? static_cast<double>(part.w) / to.w : 0;
    const double sy = to.h > 0 ? static_cast<double>(part.h) / to.h : 0;
    const int x = static_cast<int>(std::lround(part.x + (shown.x - to.x) * sx));
    const int y = static_cast<int>(std::lround(part.y + (shown.y - to.y) * sy));
    // A strongly enlarged picture can leave less than half a texel in the shown piece; at least
    // one is kept so the source rectangle is never empty.
    return {x, y, std::max(1, static_cast<int>(std::lround(shown.w * sx))),
            std::max(1, static_cast<int>(std::lround(shown.h * sy)))};
}

}  // namespace

Color GradientAt(const Gradient* gradient, const Rect& r, Vector2 p) {
    if (!gradient || gradient->kind == Gradient::Kind::None) return Color::White();
    float t = 0;
    if (gradient->kind == Gradient::Kind::Linear) {
        const float angle = gradient->angle * std::numbers::pi_v<float> / 180;
        const float dx = std::cos(angle), dy = std::sin(angle);
        // The rectangle's length as seen along the gradient's direction, so t runs from 0 to 1
        // between the outermost corners. At 45 degrees a 100 by 100 square has an extent of about
        // 141.
        const float extent = std::fabs(r.width * dx) + std::fabs(r.height * dy);
        const Vector2 c = r.center();
        t = extent > 0 ? ((p.x - c.x) * dx + (p.y - c.y) * dy) / extent + 0.5f : 0;
    } else {
        const float cx = r.x + gradient->centre.x * r.width, cy = r.y + gradient->centre.y * r.height;
        // Distances are measured in half sides, which makes the rings ellipses in a rectangle that
        // is not square. With the centre in the middle, t is 1 halfway along each side and about
        // 1.41 at the corners.
        const float qx = r.width > 0 ? (p.x - cx) / (r.width / 2) : 0;
        const float qy = r.height > 0 ? (p.y - cy) / (r.height / 2) : 0;
        t = std::sqrt(qx * qx + qy * qy);
    }
    return math::Lerp(gradient->from, gradient->to, t);
}

void PatchPainter::Draw(const PatchSource& source, const Rect& dst, SliceBorder dstBorder, const PatchFill& fill,
                        const Transform2D& transform) {
    const bool radial = fill.gradient && fill.gradient->kind == Gradient::Kind::Radial;
    // Colours are blended in straight lines between vertices, which is enough for a linear
    // gradient but not for a radial one. With edges a radial patch gets 2 + 16 + 2 cells along
    // each axis, hence 21 stops.
    const int middle = radial ? RADIAL_CUTS : 1, edge = radial ? RADIAL_EDGE_CUTS : 1;
    const SliceBorder& s = source.border;
    AxisStops({dst.x, dst.width, dstBorder.left, dstBorder.right}, {source.part.x, source.part.width, s.left, s.right},
              source.size.x, false, middle, edge, _xs, _cuts);
    // The bottom edge leads because y runs upwards. _cuts is only scratch and serves both axes,
    // while _xs and _ys must stay untouched until the patch is drawn.
    AxisStops({dst.y, dst.height, dstBorder.bottom, dstBorder.top}, {source.part.y, source.part.height, s.bottom, s.top},
              source.size.y, true, middle, edge, _ys, _cuts);
    const std::vector<Stop>& xs = _xs;
    const std::vector<Stop>& ys = _ys;
    const bool plain = !fill.gradient || fill.gradient->kind == Gradient::Kind::None;
    if (plain && transform.IsAxisAligned()) DrawCopies(source, xs, ys, fill, transform);
    else DrawGeometry(source, dst, xs, ys, fill, transform);
}

void PatchPainter::Fill(const SDL_Rect& rect, SDL_Color colour) {
    if (_direct) {
        // What the renderer has queued lands first.
        SDL_RenderFlush(_renderer);
        // Writing to the surface bypasses the renderer's own clip, so the clip is passed along.
        FillSurface(*_direct, rect, _clip ? &*_clip : nullptr, colour);
        return;
    }
    // An opaque colour replaces what is beneath it, so blending can be left off.
    SDL_SetRenderDrawBlendMode(_renderer, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(_renderer, &rect);
}

void PatchPainter::DrawCopies(const PatchSource& source, const std::vector<Stop>& xs, const std::vector<Stop>& ys,
                              const PatchFill& fill, const Transform2D& transform) {
    const Color& c = fill.tint;
    const Uint8 alpha = Channel(c.a);
    if (source.texture) {
        SDL_SetTextureColorMod(source.texture, Channel(c.r), Channel(c.g), Channel(c.b));
        SDL_SetTextureAlphaMod(source.texture, alpha);
    }
    const SDL_Color colour{Channel(c.r), Channel(c.g), Channel(c.b), alpha};
    // Only what lands on the screen is copied: the renderer may stage a scaled copy at its full
    // size, and a patch may be any size (a bubble around a long text).
    SDL_Rect screen{0, 0, 0, 0};
    SDL_GetRendererOutputSize(_renderer, &screen.w, &screen.h);
    // A partial draw narrows the screen to its region; if the two do not meet, nothing of the
    // patch can show.
    if (SDL_Rect inside{}; _region) {
        if (!SDL_IntersectRect(&*_region, &screen, &inside)) return;
        screen = inside;
    }
    // Only the scale and offset of the transform are used, which is why Draw sends just
    // axis-aligned ones here.
    const auto screenX = [&](float x) { return Pixel(transform.a * x + transform.tx); };
    const auto screenY = [&](float y) { return Pixel(_height - (transform.d * y + transform.ty)); };
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        // Cells are rounded by their edges, not their sizes, so neighbours share an edge: stops at
        // 10.4 and 20.6 become 10 and 21, and the next cell starts at 21.
        const int y0 = screenY(ys[j].at), y1 = screenY(ys[j + 1].at);
        if (y0 == y1) continue;
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            const int x0 = screenX(xs[i].at), x1 = screenX(xs[i + 1].at);
            if (x0 == x1) continue;
            const SDL_Rect to{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
            SDL_Rect shown = to;
            // When the output size is unknown the cell is drawn uncut.
            if (screen.w > 0 && screen.h > 0 && !SDL_IntersectRect(&to, &screen, &shown)) continue;
            if (!source.texture) {
                Fill(shown, colour);
                continue;
            }
            const int u0 = Pixel(xs[i].uv * source.size.x), u1 = Pixel(xs[i + 1].uv * source.size.x);
            // The bottom row has the larger v: in a texture 64 high, 1 and 0.75 give 64 and 48, so
            // the source starts at row 48 and is 16 high.
            const int v0 = Pixel(ys[j].uv * source.size.y), v1 = Pixel(ys[j + 1].uv * source.size.y);
            SDL_Rect from{std::min(u0, u1), std::min(v0, v1), std::max(1, std::abs(u1 - u0)), std::max(1, std::abs(v1 - v0))};
            if (_scaled && (from.w != to.w || from.h != to.h)) {
                // Without a kept copy the cell falls through to a scaled draw from the source
                // texture.
                if (SDL_Texture* copy = _scaled->Get(source.texture, from, to.w, to.h)) {
                    SDL_SetTextureColorMod(copy, colour.r, colour.g, colour.b);
                    SDL_SetTextureAlphaMod(copy, alpha);
                    // The kept copy has the size of the whole cell, so the cut is a plain offset:
                    // a cell from -20 that is 100 wide shows from 0, which is part 20 with width
                    // 80.
                    const SDL_Rect part{shown.x - to.x, shown.y - to.y, shown.w, shown.h};
                    SDL_RenderCopy(_renderer, copy, &part, &shown);
                    continue;
                }
            }
            if (!SDL_RectEquals(&shown, &to)) from = ShownPart(from, to, shown);
            SDL_RenderCopy(_renderer, source.texture, &from, &shown);
        }
    }
}

SDL_Vertex PatchPainter::Vertex(Vector2 screen, Vector2 uv, const Rect& dst, const PatchFill& fill,
                                const Transform2D& transform, bool onWholePixels) const {
    const Vector2 at = transform.Apply(screen);
    // The gradient is taken at the point before the transform, so it turns and scales with the
    // patch.
    const Color c = Times(fill.tint, GradientAt(fill.gradient, dst, screen));
    SDL_Vertex v{};
    v.position = {at.x, _height - at.y};
    if (onWholePixels) v.position = {std::round(v.position.x), std::round(v.position.y)};
    v.color = {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
    v.tex_coord = {uv.x, uv.y};
    return v;
}

void PatchPainter::DrawGeometry(const PatchSource& source, const Rect& dst, const std::vector<Stop>& xs,
                                const std::vector<Stop>& ys, const PatchFill& fill, const Transform2D& transform) {
    _vertices.clear();
    // An upright grid's cells are drawn as rectangles, each rounded to pixels on its own: on
    // whole pixels, neighbours neither overlap nor leave a gap where the scale puts a cut
    // between pixels.
    const bool onWholePixels = transform.IsAxisAligned();
    // Vertices are stored row by row, all of x for each y; the index arithmetic below depends on
    // this order.
    for (const Stop& y : ys)
        for (const Stop& x : xs)
            _vertices.push_back(Vertex({x.at, y.at}, {x.uv, y.uv}, dst, fill, transform, onWholePixels));
    const int across = static_cast<int>(xs.size());
    _indices.clear();
    for (int j = 0; j + 1 < static_cast<int>(ys.size()); ++j)
        for (int i = 0; i + 1 < across; ++i) {
            // With 4 stops across, the cell at j = 1, i = 2 has corners 6, 7, 10 and 11.
            const int a = j * across + i, b = a + 1, c = a + across, d = c + 1;
            _indices.insert(_indices.end(), {a, b, c, b, d, c});
        }
    Submit(source.texture, _indices);
}

void PatchPainter::DrawFan(const PatchSource& source, const Rect& dst, const std::vector<Vector2>& fan,
                           const PatchFill& fill, const Transform2D& transform) {
    if (fan.size() < 3) return;
    _vertices.clear();
    const float w = source.size.x > 0 ? source.size.x : 1, h = source.size.y > 0 ? source.size.y : 1;
    for (const Vector2& point : fan) {
        // Rounding in the corner curves can step past the edge; a texture coordinate past 0..1
        // makes the software renderer read outside the picture.
        const Vector2 p{std::clamp(point.x, 0.0f, 1.0f), std::clamp(point.y, 0.0f, 1.0f)};
        const Vector2 screen{dst.x + p.x * dst.width, dst.y + p.y * dst.height};
        const Vector2 uv{(source.part.x + p.x * source.part.width) / w, 1 - (source.part.y + p.y * source.part.height) / h};
        _vertices.push_back(Vertex(screen, uv, dst, fill, transform));
    }
    _indices.clear();
    // Each triangle joins the first point to two successive rim points, so a fan of n points gives
    // n - 2 triangles. The rim is not closed here: a full outline must repeat its first rim point.
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) _indices.insert(_indices.end(), {0, i, i + 1});
    Submit(source.texture, _indices);
}

void PatchPainter::DrawMesh(const PatchSource& source, const Rect& dst, const std::vector<MeshPoint>& mesh,
                            const PatchFill& fill, const Transform2D& transform) {
    // One or two points left over at the end form no triangle and are dropped: 8 points draw as 6.
    const std::size_t count = mesh.size() - mesh.size() % 3;
    if (count == 0) return;
    _vertices.clear();
    const float w = source.size.x > 0 ? source.size.x : 1, h = source.size.y > 0 ? source.size.y : 1;
    for (std::size_t i = 0; i < count; ++i) {
        const MeshPoint& point = mesh[i];
        // One bad position drops the whole mesh, since nothing has been submitted yet. Finite
        // positions are not clamped, so a mesh may reach beyond dst.
        if (!std::isfinite(point.at.x) || !std::isfinite(point.at.y)) return;
        // As in DrawFan: a texture coordinate past 0..1 would read outside the picture.
        const Vector2 uv{std::clamp(point.uv.x, 0.0f, 1.0f), std::clamp(point.uv.y, 0.0f, 1.0f)};
        const Vector2 screen{dst.x + point.at.x * dst.width, dst.y + point.at.y * dst.height};
        _vertices.push_back(Vertex(screen, {(source.part.x + uv.x * source.part.width) / w,
                                            1 - (source.part.y + uv.y * source.part.height) / h},
                                   dst, fill, transform));
    }
    // Mesh points are not shared between triangles, so the indices simply count up.
    _indices.resize(count);
    for (std::size_t i = 0; i < count; ++i) _indices[i] = static_cast<int>(i);
    Submit(source.texture, _indices);
}

// Draws from _vertices, which the caller must have filled for these indices.
void PatchPainter::Submit(SDL_Texture* texture, const std::vector<int>& indices) {
    if (indices.empty()) return;
    if (texture) {
        // The vertices carry the tint.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    } else {
        // Fill may have left blending off after an opaque colour, and geometry without a texture
        // follows the renderer's blend mode.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

}  // namespace engine::detail
