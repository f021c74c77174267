/*
 * Passes album and collection requests to the hub stored by Attach, and holds no collection data
 * itself. Without a hub most calls are dropped along with their callbacks, so a screen must not
 * wait on them.
 */
#include "src/core/services/CollectionCache.h"

#include "src/core/hub/GameManager.h"

#include "engine/ui/PerWorld.h"

namespace game {

CollectionCache::CollectionCache(engine::World&) {}

CollectionCache& CollectionCache::Current() { return engine::detail::CurrentOf<CollectionCache>(); }

HubCollectionCache* CollectionCache::Held() const { return _hub ? _hub->CollectionCache() : nullptr; }

void CollectionCache::GetCollection(const std::string& albumId, std::function<void()> callback) {
    if (_hub) _hub->GetCollection(albumId, std::move(callback));
}

void CollectionCache::UpdateCollectionDataInLocal() {
    if (_hub) _hub->UpdateCollectionDataInLocal();
}

void CollectionCache::DeletCollectionData() {
    if (_hub) _hub->DeletCollectionData();
}

void CollectionCache::GetAlbum(std::function<void(bool)> callback) {
    if (_hub) _hub->GetAlbum(std::move(callback));
}

void CollectionCache::GetAlbums(const std::string& timeStamp, const std::string& limit, int albumFilter,
                                std::function<void(bool, std::vector<Album>, bool isTimeout)> callback) {
    // The exception to the silent drop: the caller hears at once of a failure with no albums and
    // isTimeout true. The callback is called untested here, so it must not be empty; an empty
    // std::function would throw.
    if (!_hub) return callback(false, {}, true);
    _hub->GetAlbums(timeStamp, limit, albumFilter, std::move(callback));
}

void CollectionCache::Attach(GameManager& hub) { _hub = &hub; }

void CollectionCache::Detach() { _hub = nullptr; }

}  // namespace game
