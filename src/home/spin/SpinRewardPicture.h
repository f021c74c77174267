#pragma once

#include "src/model/CommonRewardType.h"

#include <memory>

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// Shows a reward's picture on image; without one, the kind's emoji in glyph (a child of the
// image) so that no blank box shows. Either may be null.
void ShowRewardPicture(engine::Image* image, engine::Text* glyph, std::shared_ptr<engine::Sprite> sprite,
                       CommonRewardType kind);

}  // namespace game
