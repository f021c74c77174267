#include "src/packwars/running/PlayerPicture.h"

#include "src/base/AppConfig.h"
#include "src/base/SpriteReturn.h"
#include "src/ui/RemoteImageBehaviour.h"

#include "engine/core/GameObject.h"

#include <filesystem>
#include <system_error>

namespace game {

namespace {

// Where pictures of players are kept: the user's own, the avatar set, other users' seen before.
std::string LocalFile(const std::string& name) {
    const AppConfig* config = AppConfig::Instance();
    if (!config || name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos) return {};
    const std::filesystem::path own(config->ProfilePicsPath());
    for (const std::filesystem::path& folder : {own, own / "Avatars", std::filesystem::path(config->SocialImagesPath())}) {
        std::error_code error;
        const std::filesystem::path file = folder / name;
        if (std::filesystem::is_regular_file(file, error)) return file.string();
    }
    return {};
}

bool IsAddress(const std::string& picture) {
    return picture.rfind("http://", 0) == 0 || picture.rfind("https://", 0) == 0;
}

}  // namespace

void PlayerPicture::Show(const std::string& picture) {
    if (picture == _shown && !picture.empty()) return;
    _shown = picture;
    const std::string name = SpriteReturn::getOnlyProfilePicFileName(picture);
    // Another user's social picture is not shown on this device.
    if (picture.empty() || name == "fbpic" || !image) return ShowMark(true);
    const auto shown = [self = engine::Ref(this), picture](bool, bool success) {
        if (self && self->_shown == picture) self->ShowMark(!success);
    };
    ShowMark(true);
    if (const std::string file = LocalFile(name); !file.empty()) return image->loadFromLocal(file, picture, false, true, shown, {});
    if (IsAddress(picture)) return image->Load(picture, true, shown);
}

// The mark stands over the picture, which keeps loading under it.
void PlayerPicture::ShowMark(bool mark) {
    if (defaultProfile) defaultProfile->SetActive(mark);
}

}  // namespace game
