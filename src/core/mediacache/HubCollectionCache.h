#pragma once

#include "src/model/Album.h"
#include "src/model/NewCollection.h"
#include "src/core/mediacache/MediaCacheHub.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The album list and the collection tree that the hub keeps in memory for the album, home,
// store and trade screens. The tree comes from its cache file while that is not older than
// the user's last inventory change, else from the server (whose reply becomes the file).
// GameManager holds one and forwards its operations and fields of these names here.
class HubCollectionCache {
public:
    static constexpr char COLLECTION_FOLDER[] = "/Collection";
    static constexpr char ALL_ALBUMS_ID[] = "all";

    explicit HubCollectionCache(MediaCacheHub& hub) : _hub(hub) {}
    HubCollectionCache(const HubCollectionCache&) = delete;
    HubCollectionCache& operator=(const HubCollectionCache&) = delete;

    // The tree of albumId; the callback (may be empty) runs once a tree is held, and not at
    // all when the fetch fails (the held tree then stays).
    void GetCollection(const std::string& albumId, std::function<void()> callback);
    // Deletes the cached tree "all", when there is one, and fetches it again.
    void UpdateCollectionDataInLocal();
    // Deletes the cached tree "all" when there is one.
    void DeletCollectionData();
    // The album list, newest name first; callback(true) on success, nothing on failure.
    void GetAlbum(std::function<void(bool)> callback);

    // The cache folder, persistent folder + COLLECTION_FOLDER.
    static std::string CollectionFolder();

    std::vector<NewCollection> allCollections;
    std::vector<NewGroup> allgroups;
    int lastCollectionApiTimeStamp = 0;
    std::string _directoryPath;  // the cache folder; set by the first GetCollection
    std::vector<Album> albums;

private:
    void FetchCollection(const std::string& albumId, std::function<void()> callback);
    void Hold(int timestamp, std::vector<NewCollection> collections, std::vector<NewGroup> groups);

    MediaCacheHub& _hub;
    // Held by the requests' callbacks, which do nothing once the cache is gone.
    std::shared_ptr<char> _alive = std::make_shared<char>(0);
};

}  // namespace game
