#include "src/contest/ContestPictures.h"

#include "src/core/chrome/AvatarPicture.h"
#include "src/core/hub/GameManager.h"
#include "src/ui/Theme.h"

#include "engine/core/GameObject.h"

namespace game::ContestPictures {

void ShowTeamLogo(engine::Ref<engine::Image> image, const std::string& teamId, Still still) {
    if (!image) return;
    image->gameObject().SetActive(false);
    GameManager* hub = GameManager::GetInstance();
    if (!hub || teamId.empty()) return;
    hub->GetTeamLogo(teamId, [image, still = std::move(still)](std::shared_ptr<engine::Sprite> logo) {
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
    if (engine::GameObject* person = image->gameObject().FindChild(PERSON_ICON_NAME)) person->SetActive(true);
    GameManager* hub = GameManager::GetInstance();
    if (!hub || URL.empty()) return;
    hub->GetProfilePic(URL, false, [image, still = std::move(still)](std::shared_ptr<engine::Sprite> sprite) {
        if (image && (!still || still())) ShowFetchedPicture(*image, std::move(sprite));
    });
}

}  // namespace game::ContestPictures
