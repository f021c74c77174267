#pragma once

#include "engine/media/Texture.h"

#include <memory>

namespace game {

// The four card-frame sprites of one kind of card (base or insert) that the card-hunter
// camera view holds, chosen when the view is built.
struct CardImageContainer {
    std::shared_ptr<engine::Sprite> Rect;
    std::shared_ptr<engine::Sprite> Base;
    std::shared_ptr<engine::Sprite> GlowEffect;
    std::shared_ptr<engine::Sprite> RectCanCapture;
};

}  // namespace game
