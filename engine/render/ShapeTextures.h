#pragma once

#include "engine/render/SdlHandles.h"

#include <cstdint>
#include <unordered_map>

namespace engine::detail {

// White pictures of a rounded rectangle's corners and edges, with smoothed (antialiased) edges,
// for drawing as nine-slices: the filled shape, a ring along its edge, or a soft shadow. Each
// is a square of 2 * slice + 1 pixels whose middle row and column stretch.
class ShapeTextures {
public:
    struct Shape {
        SDL_Texture* texture = nullptr;  // null when the renderer refuses it
        int slice = 0;                   // the width of each edge, in pixels
        int margin = 0;                  // the soft edge outside the shape, in pixels
    };

    explicit ShapeTextures(SDL_Renderer* renderer) : _renderer(renderer) {}
    ShapeTextures(const ShapeTextures&) = delete;
    ShapeTextures& operator=(const ShapeTextures&) = delete;

    // radius: of the corners; ring: 0 for the filled shape, else the width of the edge line;
    // blur: the width of a soft edge around the shape (a shadow). All in pixels.
    Shape Get(float radius, float ring, float blur);

private:
    struct Entry {
        SdlTexturePtr texture;
        int slice = 0;
        int margin = 0;
    };
    Entry Make(float radius, float ring, float blur) const;

    SDL_Renderer* _renderer;
    std::unordered_map<std::uint64_t, Entry> _entries;
};

// The coverage of the pixel whose centre is at distance d outside a shape's edge (negative
// inside): a one-pixel smoothed step, or, with blur, a smooth fall over 2 * blur pixels.
float EdgeCoverage(float d, float blur);

}  // namespace engine::detail
