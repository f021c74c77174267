#include "src/core/chrome/TopBarAvatar.h"

#include "src/core/GameServices.h"
#include "src/core/services/MediaCache.h"
#include "src/model/UserDetailsResponseModel.h"

#include "engine/core/GameObject.h"

namespace game {

namespace {

// How often the avatar looks for a new picture of the user.
constexpr float FOLLOW_SECONDS = 1.0f;

}  // namespace

void TopBarAvatar::Refresh() {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    if (!user || user->profile_picture.empty() || user->profile_picture == _asked) return;
    _asked = user->profile_picture;
    MediaCache::Current().GetProfilePic(_asked, true, [self = engine::Ref(this), url = _asked](std::shared_ptr<engine::Sprite> sprite) {
        if (self) self->Show(std::move(sprite), url);
    });
}

void TopBarAvatar::OnEnable() { _follow = engine::StartCoroutine(*this, Follow()); }

void TopBarAvatar::OnDisable() {
    if (_follow) engine::StopCoroutine(_follow);
    _follow = 0;
}

engine::Task TopBarAvatar::Follow() {
    while (true) {
        Refresh();
        co_await engine::Seconds{FOLLOW_SECONDS};
    }
}

void TopBarAvatar::Show(std::shared_ptr<engine::Sprite> sprite, const std::string& url) {
    // A later change of picture has been asked for meanwhile: its answer decides.
    if (url != _asked || !picture) return;
    // The hub's stand-in for a picture that did not come shows as the person glyph.
    const bool real = sprite && sprite->texture && !(sprite == MediaCache::Current().Art().dummy);
    if (real) picture->SetSprite(std::move(sprite));
    picture->gameObject().SetActive(real);
    if (placeholder) placeholder->SetActive(!real);
    // On a first start the chosen avatar comes with the avatar set, which may still be on its way.
    if (real || _waitedForAvatars) return;
    _waitedForAvatars = true;
    MediaCache::Current().DownloadAvatarImages([self = engine::Ref(this)](bool ok) {
        if (self && ok) self->_asked.clear();
    });
}

}  // namespace game
