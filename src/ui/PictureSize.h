#pragma once

#include "engine/core/Math.h"

namespace game {

// How far a picture may be stretched past its own pixels before a larger source is worth its
// download: a tenth, which reads as sharp.
inline constexpr float MAX_PICTURE_STRETCH = 1.1f;

// True when a picture of pictureSize pixels drawn at drawnSize (canvas pixels) would be stretched
// past MAX_PICTURE_STRETCH along either side; a picture without pixels always needs one.
bool NeedsLargerPicture(engine::Vector2 pictureSize, engine::Vector2 drawnSize);

}  // namespace game
