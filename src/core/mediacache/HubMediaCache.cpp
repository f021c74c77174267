/*
 * Turns picture files on the device into sprites and fills the gaps by download or with a
 * placeholder. Team art is only looked up on disk, while profile pictures go through a chain:
 * local folders first, then the hub's download, then the placeholder. The placeholder lives in the
 * hub and is loaded on first need, so its users share one sprite. Folder paths come from the
 * settings, and each public operation copes with their not being loaded yet.
 */
#include "src/core/mediacache/HubMediaCache.h"

#include "src/base/AppConfig.h"
#include "src/base/SpriteReturn.h"
#include "src/base/UrlFileName.h"
#include "src/core/mediacache/CachedFile.h"

#include "engine/resources/Resources.h"

#include <filesystem>
#include <utility>

namespace game {

namespace {

// Appended to the team id to form the file name: id "12" gives "12_logo.png" and "12_helmet.png".
constexpr char LOGO_SUFFIX[] = "_logo.png";
constexpr char HELMET_SUFFIX[] = "_helmet.png";

// The folders of the settings; null before the settings are loaded.
const AppConfig* Settings() { return AppConfig::Instance(); }

// A single opaque grey pixel made in memory, so that a placeholder exists even when the bundled
// picture is missing or does not load.
std::shared_ptr<engine::Sprite> PlaceholderSprite(const std::string& name) {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = 1;
    texture->height = 1;
    texture->pixels = {128, 128, 128, 255};
    texture->name = name;
    return std::make_shared<engine::Sprite>(engine::WholeSprite(std::move(texture), {0.5f, 0.5f}, name));
}

}  // namespace

std::shared_ptr<engine::Sprite> HubMediaCache::CreateSprite(const std::string& folder, const std::string& name) {
    if (folder.empty() || !IsPlainFileName(name)) return nullptr;
    const std::string path = folder + "/" + name;
    if (!IsFile(path)) return nullptr;
    auto texture = SpriteReturn::Instance().LoadTexture(path);
    if (!texture) return nullptr;
    return std::make_shared<engine::Sprite>(engine::WholeSprite(std::move(texture), {0.5f, 0.5f}, name));
}

std::string HubMediaCache::AvatarPicsPath() {
    const AppConfig* settings = Settings();
    if (!settings) return {};
    return (std::filesystem::path(settings->ProfilePicsPath()) / AVATAR_FOLDER_NAME).string();
}

void HubMediaCache::GetTeamLogo(const std::string& teamId, const SpriteCallback& callback) const {
    GetTeamArt(teamId, LOGO_SUFFIX, callback);
}

void HubMediaCache::GetTeamHelmet(const std::string& teamId, const SpriteCallback& callback) const {
    GetTeamArt(teamId, HELMET_SUFFIX, callback);
}

// The callback has three outcomes: null for an empty id, no call when the settings or the file are
// missing, and otherwise the result of CreateSprite, which is null for a file that does not
// decode.
void HubMediaCache::GetTeamArt(const std::string& teamId, const char* suffix, const SpriteCallback& callback) const {
    if (teamId.empty()) {
        if (callback) callback(nullptr);
        return;
    }
    const AppConfig* settings = Settings();
    if (!settings) return;
    const std::string folder = settings->LogoImagesPath();
    const std::string name = teamId + suffix;
    if (!IsPlainFileName(name) || !IsFile(folder + "/" + name)) return;
    if (callback) callback(CreateSprite(folder, name));
}

void HubMediaCache::GetProfilePic(const std::string& URL, bool isMyAccount, SpriteCallback callback) {
    // Done first because the early exits below hand out the hub's sprite directly and would
    // otherwise pass on null.
    LoadDummySprite();
    const std::string name = SpriteReturn::getOnlyProfilePicFileName(URL);
    // SetProfilePic stores the user's own Facebook picture under this fixed name, so looking it up
    // for somebody else would show the user's own face.
    if (!isMyAccount && name == FACEBOOK_PIC_NAME) {
        if (callback) callback(_hub.DummySprite());
        return;
    }
    const AppConfig* settings = Settings();
    if (!settings) {
        if (callback) callback(_hub.DummySprite());
        return;
    }
    // The user's own picture, an avatar, then another user's picture seen before. A file
    // that does not decode counts as absent: the download below replaces it.
    for (const std::string& folder : {settings->ProfilePicsPath(), AvatarPicsPath(), settings->SocialImagesPath()}) {
        if (!IsPlainFileName(name) || !IsFile(folder + "/" + name)) continue;
        // Without a callback the aim is only to have the file, so its presence is enough and it is
        // not decoded.
        if (!callback) return;
        if (auto sprite = CreateSprite(folder, name)) {
            callback(std::move(sprite));
            return;
        }
    }
    DownloadOrDummy(URL, settings->SocialImagesPath(), name, std::move(callback));
}

void HubMediaCache::SetProfilePic(const std::string& URL, ESocialNetworkType network, SpriteCallback callback) {
    // A Facebook picture gets the fixed name whatever its URL, so GetProfilePic finds it only for
    // a URL whose file name comes out as "fbpic".
    const std::string name =
        network == ESocialNetworkType::Facebook ? FACEBOOK_PIC_NAME : SpriteReturn::getOnlyProfilePicFileName(URL);
    const AppConfig* settings = Settings();
    if (!settings) {
        if (callback) callback(LoadDummySprite());
        return;
    }
    const std::string folder = settings->ProfilePicsPath();
    if (IsPlainFileName(name) && IsFile(folder + "/" + name)) {
        if (!callback) return;
        // A file that does not decode falls through to the download, which is given the same
        // folder and name.
        if (auto sprite = CreateSprite(folder, name)) {
            callback(std::move(sprite));
            return;
        }
    }
    DownloadOrDummy(URL, folder, name, std::move(callback));
}

std::shared_ptr<engine::Sprite> HubMediaCache::LoadDummySprite() {
    // A reference to the hub's own pointer: assigning to it below stores the sprite for later
    // calls, which then return at once.
    auto& dummy = _hub.DummySprite();
    if (dummy) return dummy;
    if (const auto file = engine::Resources::FindAsset(DUMMY_PIC_PATH, {".png", ".jpg"})) {
        if (auto texture = SpriteReturn::Instance().LoadTexture(*file))
            dummy = std::make_shared<engine::Sprite>(engine::WholeSprite(std::move(texture), {0.5f, 0.5f}, "dummypic"));
    }
    if (!dummy) dummy = PlaceholderSprite("dummypic");
    return dummy;
}

void HubMediaCache::DownloadOrDummy(const std::string& URL, const std::string& folder, const std::string& name,
                                    SpriteCallback callback) {
    // The wrapper below calls callback unchecked, so an empty one is dealt with here; the file is
    // still requested.
    if (!callback) {
        _hub.DownloadFile(URL, folder, name, nullptr, nullptr);
        return;
    }
    _hub.DownloadFile(URL, folder, name, nullptr,
                      [alive = std::weak_ptr<char>(_alive), this, callback = std::move(callback)](
                          std::shared_ptr<engine::Sprite> sprite) {
                          // The life token guards only the use of this. If the cache is gone when
                          // a download fails, the callback still runs but gets null instead of the
                          // placeholder.
                          if (!sprite && !alive.expired()) sprite = LoadDummySprite();
                          callback(std::move(sprite));
                      });
}

}  // namespace game
