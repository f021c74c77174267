/*
 * Compares width and height separately: 100 pixels drawn at 109 suffice, at 111 they do not.
 */
#include "src/ui/PictureSize.h"

namespace game {

bool NeedsLargerPicture(engine::Vector2 pictureSize, engine::Vector2 drawnSize) {
    if (pictureSize.x <= 0 || pictureSize.y <= 0) return true;
    return drawnSize.x > pictureSize.x * MAX_PICTURE_STRETCH || drawnSize.y > pictureSize.y * MAX_PICTURE_STRETCH;
}

}  // namespace game
