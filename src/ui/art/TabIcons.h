#pragma once

#include "engine/ui/ImageLook.h"

// The bottom menu's tab pictures, 200 x 176 with the icon in the upper part (the label goes
// below it), drawn white: the image's colour tints them.
namespace game::art {

engine::VectorArtPtr HomeIcon();
engine::VectorArtPtr StoreIcon();
engine::VectorArtPtr AlbumIcon();
engine::VectorArtPtr SocialIcon();
engine::VectorArtPtr NewsIcon();

}  // namespace game::art
