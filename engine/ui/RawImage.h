#pragma once

#include "engine/media/Texture.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

// Draws a texture directly (a camera feed, a downloaded picture), the part of it given by
// uvRect in 0..1 texture coordinates.
class RawImage : public Graphic {
public:
    // Shared with whoever produces the pixels.
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    Rect uvRect() const { return _uvRect; }
    void SetUvRect(Rect uv) { _uvRect = uv; }

private:
    std::shared_ptr<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace engine
