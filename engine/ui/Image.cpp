/*
 * Stores what an image shows and cleans numeric input on the way in. Only a new sprite or new art
 * marks the layout dirty, because NativeSize depends on these two; art wins over the sprite.
 */
#include "engine/ui/Image.h"

#include "engine/ui/UiVersion.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    _sprite = std::move(sprite);
    detail::MarkLayoutDirty();
}

void Image::SetFillAmount(float amount) {
    // std::clamp would let NaN through, so it is caught first.
    _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetFillOrigin(int origin) { _fillOrigin = std::clamp(origin, 0, MAX_FILL_ORIGIN); }

void Image::SetArt(VectorArtPtr art, std::vector<Color> colours) {
    _art = std::move(art);
    _artColours = std::move(colours);
    detail::MarkLayoutDirty();
}

void Image::SetSliceScale(float scale) { _sliceScale = std::isfinite(scale) && scale > 0 ? scale : 1.0f; }

void Image::SetCornerRadius(float radius) { _cornerRadius = std::isfinite(radius) ? std::max(0.0f, radius) : 0.0f; }

Vector2 Image::NativeSize() const {
    if (_art) return _art->size;
    if (!_sprite) return {};
    // A rect with a negative width or height still yields a positive size.
    return {std::fabs(_sprite->rect.width), std::fabs(_sprite->rect.height)};
}

}  // namespace engine
