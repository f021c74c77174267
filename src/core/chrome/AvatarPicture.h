#pragma once

#include "engine/media/Texture.h"

#include <memory>

namespace engine {
class Image;
class TemplateBuilder;
}  // namespace engine

namespace game {

// The name of the person glyph an avatar image shows until its picture comes.
inline constexpr char PERSON_ICON_NAME[] = "PersonIcon";

// Makes image a round avatar slot of the given side: the raised surface with the person glyph
// ("PersonIcon") on it until ShowFetchedPicture puts a picture in.
void MakeAvatarSlot(engine::TemplateBuilder& b, engine::Image& image, float side);

// Puts a fetched picture into an image that waits for it: the picture replaces the image's art
// and its person glyph and is drawn in its own colours. No picture, or the hub's stand-in for one
// that did not come, leaves the placeholder as it is; false then.
bool ShowFetchedPicture(engine::Image& image, std::shared_ptr<engine::Sprite> sprite);

}  // namespace game
