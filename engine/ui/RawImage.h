#pragma once

#include "engine/media/Texture.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <vector>

namespace engine {

// A corner of a drawn triangle: where it lies in 0..1 of the image's rectangle and what it
// shows in 0..1 of the uvRect's part, both with y upwards.
struct MeshPoint {
    Vector2 at;
    Vector2 uv;
};

// Draws a texture directly (a camera feed, a downloaded picture), the part of it given by
// uvRect in 0..1 texture coordinates. With a mesh it draws the mesh's triangles (each three
// points in turn) instead of the rectangle: a picture seen in perspective.
class RawImage : public Graphic {
public:
    // Shared with whoever produces the pixels.
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    Rect uvRect() const { return _uvRect; }
    void SetUvRect(Rect uv) { _uvRect = uv; }
    const std::vector<MeshPoint>& mesh() const { return _mesh; }
    void SetMesh(std::vector<MeshPoint> mesh) { _mesh = std::move(mesh); }

private:
    std::shared_ptr<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
    std::vector<MeshPoint> _mesh;
};

}  // namespace engine
