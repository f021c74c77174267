#pragma once

#include "src/core/mediacache/MediaCacheHub.h"
#include "src/net/TokenModel.h"

#include "engine/media/Texture.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

// The hub's readers of pictures kept on the device: any image file, the league teams' logos
// and helmets that the launch archive put in place, and profile pictures, which it fetches
// into the cache through the hub's file-cached download when they are not there yet.
// GameManager holds one and forwards its operations of these names here.
class HubMediaCache {
public:
    using SpriteCallback = MediaCacheHub::SpriteCallback;

    static constexpr char DUMMY_PIC_PATH[] = "Images/Social/dummypic";
    static constexpr char FACEBOOK_PIC_NAME[] = "fbpic";
    // The avatar set's own folder inside the profile pictures, so that no archive entry can
    // replace the user's own picture files beside it.
    static constexpr char AVATAR_FOLDER_NAME[] = "Avatars";

    explicit HubMediaCache(MediaCacheHub& hub) : _hub(hub) {}
    HubMediaCache(const HubMediaCache&) = delete;
    HubMediaCache& operator=(const HubMediaCache&) = delete;

    // The image in folder/name as a sprite over the whole texture, pivot at the centre, named
    // name; null when the file is missing, is no image, or the name is no plain file name.
    static std::shared_ptr<engine::Sprite> CreateSprite(const std::string& folder, const std::string& name);
    // The folder the avatar archive is unpacked into; empty before the settings are loaded.
    static std::string AvatarPicsPath();

    // An empty id gives null; a missing file calls nothing, so the caller keeps its picture.
    void GetTeamLogo(const std::string& teamId, const SpriteCallback& callback) const;
    void GetTeamHelmet(const std::string& teamId, const SpriteCallback& callback) const;

    // Any user's picture: the placeholder for another user's Facebook picture, else the file
    // in the profile pictures, else in the avatars, else in the social images, else fetched into the social
    // images (the placeholder when none comes). Without a callback it only fills the cache.
    void GetProfilePic(const std::string& URL, bool isMyAccount, SpriteCallback callback);
    // The user's own picture after a social sign-up, kept in the profile pictures ("fbpic"
    // for Facebook); the placeholder when none comes.
    void SetProfilePic(const std::string& URL, ESocialNetworkType network, SpriteCallback callback);

    // Loads the placeholder picture when not yet loaded.
    std::shared_ptr<engine::Sprite> LoadDummySprite();

private:
    void GetTeamArt(const std::string& teamId, const char* suffix, const SpriteCallback& callback) const;
    // The image fetched into folder/name, or the placeholder, handed to callback.
    void DownloadOrDummy(const std::string& URL, const std::string& folder, const std::string& name,
                         SpriteCallback callback);

    MediaCacheHub& _hub;
    // Held by the download callbacks, which do nothing once the cache is gone.
    std::shared_ptr<char> _alive = std::make_shared<char>(0);
};

}  // namespace game
