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
    _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetFillOrigin(int origin) { _fillOrigin = std::clamp(origin, 0, MAX_FILL_ORIGIN); }

Vector2 Image::NativeSize() const {
    if (!_sprite) return {};
    return {std::fabs(_sprite->rect.width), std::fabs(_sprite->rect.height)};
}

}  // namespace engine
