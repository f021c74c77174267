/*
 * Puts team logos and avatars into image slots once the media cache delivers them. Both functions
 * first reset the slot, then ask for the picture, and check on arrival that the image still exists
 * and still agrees.
 */
#include "src/contest/ContestPictures.h"

#include "src/core/chrome/AvatarPicture.h"
#include "src/core/services/MediaCache.h"
#include "src/ui/Theme.h"

#include "engine/core/GameObject.h"

namespace game::ContestPictures {

void ShowTeamLogo(engine::Ref<engine::Image> image, const std::string& teamId, Still still) {
    if (!image) return;
    image->gameObject().SetActive(false);
    // An empty id leaves the slot hidden and asks for nothing.
    if (teamId.empty()) return;
    MediaCache::Current().GetTeamLogo(teamId, [image, still = std::move(still)](std::shared_ptr<engine::Sprite> logo) {
        // The row may be gone or reused by now, or there may be no logo; in each case the image is
        // left as it is.
        if (!image || !logo || (still && !still())) return;
        image->SetSprite(std::move(logo));
        image->SetColor(engine::Color::White());
        image->gameObject().SetActive(true);
    });
}

void ShowAvatar(engine::Ref<engine::Image> image, const std::string& URL, Still still) {
    if (!image) return;
    // A reused slot first shows the placeholder again, not the last row's picture.
    image->SetSprite(nullptr);
    image->SetColor(Theme::SurfaceRaised);
    // An earlier picture may have left the glyph hidden, so it is switched on again; slots without
    // one are accepted.
    if (engine::GameObject* person = image->gameObject().FindChild(PERSON_ICON_NAME)) person->SetActive(true);
    if (URL.empty()) return;
    MediaCache::Current().GetProfilePic(URL, false, [image, still = std::move(still)](std::shared_ptr<engine::Sprite> sprite) {
        if (image && (!still || still())) ShowFetchedPicture(*image, std::move(sprite));
    });
}

}  // namespace game::ContestPictures
