#pragma once

#include "engine/render/ScaledCopies.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/Transform2D.h"
#include "engine/ui/ImageLook.h"
#include "engine/ui/RawImage.h"

#include <optional>
#include <vector>

namespace engine::detail {

// What a patch shows: a texture's part with its edges (sliced when the border is not zero),
// or a plain colour without a texture.
struct PatchSource {
    SDL_Texture* texture = nullptr;
    Vector2 size;          // of the texture, in pixels
    Rect part;             // in texture pixels, y upwards
    SliceBorder border;    // in texture pixels
};

// How a patch is coloured: the tint (alpha included) times the gradient, if any.
struct PatchFill {
    Color tint;
    const Gradient* gradient = nullptr;
};

// Draws rectangles of the canvas (screen space, y upwards) as nine-slices, mapped by a
// transform: axis-aligned plain patches as copies, rotated or gradient ones as triangles
// through SDL_RenderGeometry with colours at the vertices.
class PatchPainter {
public:
    struct Stop {
        float at;  // screen
        float uv;  // texture, 0..1
    };

    PatchPainter(SDL_Renderer* renderer, float screenHeight) : _renderer(renderer), _height(screenHeight) {}

    // The software renderer's frame, when there is one: plain fills are written into it directly.
    void SetDirectTarget(SDL_Surface* frame) { _direct = frame; }
    // The box a partial draw keeps to, if any: copies are cut to it here, as they are to the
    // screen, since SDL's own cutting of a scaled copy may lose a row at the box's edge.
    void SetRegion(const std::optional<SDL_Rect>& region) { _region = region; }
    // Where scaled copies of pictures are kept, if anywhere.
    void SetScaledCopies(ScaledCopies* copies) { _scaled = copies; }
    // The clip the renderer has set (in its pixels), which direct fills keep to as well.
    void SetClip(const std::optional<SDL_Rect>& clip) { _clip = clip; }
    // Fills the rectangle (the renderer's pixels, rows from the top) with one colour, blended.
    void Fill(const SDL_Rect& rect, SDL_Color colour);

    // dstBorder: the edges' widths on screen, scaled down together where they do not fit.
    void Draw(const PatchSource& source, const Rect& dst, SliceBorder dstBorder, const PatchFill& fill,
              const Transform2D& transform);
    // A fan of points in 0..1 of dst (y upwards), the first its centre, filled as triangles;
    // the texture coordinates come from the same points in the source's part.
    void DrawFan(const PatchSource& source, const Rect& dst, const std::vector<Vector2>& fan, const PatchFill& fill,
                 const Transform2D& transform);

    // Triangles, three points each in turn: their places in 0..1 of dst and their texture
    // coordinates in 0..1 of the source's part (both y upwards).
    void DrawMesh(const PatchSource& source, const Rect& dst, const std::vector<MeshPoint>& mesh, const PatchFill& fill,
                  const Transform2D& transform);

private:
    void DrawCopies(const PatchSource& source, const std::vector<Stop>& xs, const std::vector<Stop>& ys,
                    const PatchFill& fill, const Transform2D& transform);
    void DrawGeometry(const PatchSource& source, const Rect& dst, const std::vector<Stop>& xs,
                      const std::vector<Stop>& ys, const PatchFill& fill, const Transform2D& transform);
    SDL_Vertex Vertex(Vector2 screen, Vector2 uv, const Rect& dst, const PatchFill& fill,
                      const Transform2D& transform, bool onWholePixels = false) const;
    void Submit(SDL_Texture* texture, const std::vector<int>& indices);

    SDL_Renderer* _renderer;
    float _height;
    SDL_Surface* _direct = nullptr;
    ScaledCopies* _scaled = nullptr;
    std::optional<SDL_Rect> _clip;
    std::optional<SDL_Rect> _region;
    // Reused from patch to patch.
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Stop> _xs, _ys, _cuts;
};

// The gradient's colour at p (screen) in the rectangle r: white when there is none.
Color GradientAt(const Gradient* gradient, const Rect& r, Vector2 p);

}  // namespace engine::detail
