#pragma once

#include "engine/media/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageLook.h"

#include <memory>

namespace engine {

// Draws a sprite or vector art tinted by the colour (a plain rectangle without either). A filled
// image shows only fillAmount of itself, cut along fillMethod from fillOrigin; a sliced one keeps
// its picture's edges (sliceBorder) at their size and stretches the middle. Untextured images may
// have rounded corners, a stroke along the edge, a gradient and a shadow.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled, Sliced };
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

    // Vector art, drawn instead of the sprite; colours fill its slots {{0}}, {{1}}, ...
    const VectorArtPtr& art() const { return _art; }
    const std::vector<Color>& artColours() const { return _artColours; }
    void SetArt(VectorArtPtr art, std::vector<Color> colours = {});

    // Sliced: the picture's edges in its own pixels, drawn at sliceScale times that size.
    const SliceBorder& sliceBorder() const { return _sliceBorder; }
    void SetSliceBorder(SliceBorder border) { _sliceBorder = border; }
    float sliceScale() const { return _sliceScale; }
    void SetSliceScale(float scale);

    // In pixels; at most half the shorter side. Rounds a picture's corners too (without smoothing).
    float cornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float radius);
    const Stroke& stroke() const { return _stroke; }
    void SetStroke(Stroke stroke) { _stroke = stroke; }
    const Gradient& gradient() const { return _gradient; }
    void SetGradient(Gradient gradient) { _gradient = gradient; }
    const Shadow& shadow() const { return _shadow; }
    void SetShadow(Shadow shadow) { _shadow = shadow; }

    // The sprite's (or the art's) size in pixels, zero without either (what a layout asks for).
    Vector2 NativeSize() const;

private:
    std::shared_ptr<Sprite> _sprite;
    Type _type = Type::Simple;
    float _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    bool _preserveAspect = false;
    VectorArtPtr _art;
    std::vector<Color> _artColours;
    SliceBorder _sliceBorder;
    float _sliceScale = 1;
    float _cornerRadius = 0;
    Stroke _stroke;
    Gradient _gradient;
    Shadow _shadow;
};

}  // namespace engine
