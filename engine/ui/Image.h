#pragma once

#include "engine/media/Texture.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

// Draws a sprite tinted by the colour (a plain rectangle without one). A filled image
// shows only fillAmount of itself, cut along fillMethod from fillOrigin.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    static constexpr int MAX_FILL_ORIGIN = 3;

    // Shared with the texture cache and the other images that show it.
    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type type() const { return _type; }
    void SetType(Type type) { _type = type; }
    // Clamped to 0..1.
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool on) { _preserveAspect = on; }

    // The sprite's size in pixels, zero without a sprite (what a layout asks for).
    Vector2 NativeSize() const;

private:
    std::shared_ptr<Sprite> _sprite;
    Type _type = Type::Simple;
    float _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    bool _preserveAspect = false;
};

}  // namespace engine
