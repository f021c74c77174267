#include "src/packwars/running/PlayerPicture.h"

#include "src/core/services/MediaCache.h"

#include "engine/core/GameObject.h"
#include "engine/media/Texture.h"
#include "engine/ui/Image.h"

#include <memory>

namespace game {

void PlayerPicture::Show(const std::string& picture, bool mine) {
    if (_asked && picture == _shown) return;
    _asked = true;
    _shown = picture;
    ShowMark(true);
    if (picture.empty() || !image) return;
    MediaCache& media = MediaCache::Current();
    media.GetProfilePic(picture, mine, [self = engine::Ref(this), picture](std::shared_ptr<engine::Sprite> sprite) {
        if (!self || self->_shown != picture) return;
        // The cache's stand-in for a picture that did not come is the mark's to show.
        const bool real = sprite && sprite->texture && sprite != MediaCache::Current().Art().dummy;
        if (real) {
            self->image->SetSprite(std::move(sprite));
            self->image->SetColor(engine::Color::White());
        }
        self->ShowMark(!real);
    });
}

// The mark stands over the picture.
void PlayerPicture::ShowMark(bool mark) {
    if (defaultProfile) defaultProfile->SetActive(mark);
}

}  // namespace game
