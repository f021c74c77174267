#pragma once

#include "src/model/Album.h"
#include "src/model/NewCollection.h"
#include "src/model/UserDetailsResponseModel.h"

#include "engine/core/GameObject.h"
#include "engine/media/Texture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

// What the media and collection caches ask of the hub that owns them: its file-cached
// download, the placeholder picture, the held user, the main-thread queue, the tree's event
// and the album endpoints of the REST client. GameManager provides it; tests give their own.
class MediaCacheHub {
public:
    using SpriteCallback = std::function<void(std::shared_ptr<engine::Sprite>)>;
    using CollectionTreeCallback =
        std::function<void(bool, int timestamp, std::vector<NewCollection>, std::vector<NewGroup>)>;
    using CollectionTreeReader = std::function<void(int timestamp, std::vector<NewCollection>, std::vector<NewGroup>)>;
    using AlbumsCallback = std::function<void(bool, std::vector<Album>, bool isTimeout)>;

    virtual ~MediaCacheHub() = default;

    // GameManager::DownloadFile.
    virtual void DownloadFile(const std::string& URL, const std::string& FilePath, const std::string& FileName,
                              engine::GameObject* spinnerParent, SpriteCallback callback) = 0;
    // GameManager.dummySprite, the profile placeholder; null until loaded.
    virtual std::shared_ptr<engine::Sprite>& DummySprite() = 0;
    // The held user record; null when none is held.
    virtual const UserDetailsResponseModel* HeldUser() = 0;
    virtual void PostToMainThread(std::function<void()> action) = 0;
    // GameManager.OnCounterPercentage.
    virtual void RaiseCounterPercentage() = 0;

    // APIHandler::GetAllCollectionAndGroupForAlbumId: fetches the tree and stores the reply as
    // the cache file; the callback runs once.
    virtual void GetAllCollectionAndGroupForAlbumId(const std::string& albumId, CollectionTreeCallback callback) = 0;
    // CollectionTreeAPI::ReadCollectionAndGroupDataFromLocal: reads the cache file and calls back
    // before returning; a file that cannot be read or parsed calls nothing.
    virtual void ReadCollectionAndGroupDataFromLocal(const std::string& albumId, CollectionTreeReader callback) = 0;
    // APIHandler::GetAlbums.
    virtual void GetAlbums(const std::string& timeStamp, const std::string& limit, int albumFilter,
                           AlbumsCallback callback) = 0;
};

}  // namespace game
