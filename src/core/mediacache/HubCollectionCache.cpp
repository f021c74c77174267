/*
 * Keeps the current collection tree and album list in memory and decides whether a tree is read
 * from its file or fetched. A tree from either source ends in Hold, which replaces the held data
 * and raises the hub's event. Network replies are passed to the main-thread queue before they
 * change any field, and they check a shared life token first, so a late reply cannot touch a
 * destroyed cache. A refresh deletes the file before it fetches, because saving a reply leaves an
 * existing file as it is.
 */
#include "src/core/mediacache/HubCollectionCache.h"

#include "src/core/mediacache/CachedFile.h"
#include "src/model/AlbumOrders.h"

#include "engine/device/DeviceFolders.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

namespace game {

namespace {

// The error_code overload does not throw, so a file that is already gone or cannot be removed is
// passed over.
void RemoveFile(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

struct CachedTree {
    int timestamp = 0;
    std::vector<NewCollection> collections;
    std::vector<NewGroup> groups;
};

}  // namespace

std::string HubCollectionCache::CollectionFolder() { return engine::DeviceFolders::Persistent() + COLLECTION_FOLDER; }

void HubCollectionCache::GetCollection(const std::string& albumId, std::function<void()> callback) {
    _directoryPath = CollectionFolder();
    const std::string file = _directoryPath + "/" + albumId;
    if (!IsFile(file)) {
        FetchCollection(albumId, std::move(callback));
        return;
    }
    // Capturing this local by reference is sound only because the reader calls back before it
    // returns; it stays empty when the file cannot be read.
    std::optional<CachedTree> cached;
    _hub.ReadCollectionAndGroupDataFromLocal(
        albumId, [&cached](int timestamp, std::vector<NewCollection> collections, std::vector<NewGroup> groups) {
            cached = CachedTree{timestamp, std::move(collections), std::move(groups)};
        });
    const UserDetailsResponseModel* user = _hub.HeldUser();
    // A file that cannot be read counts as stale, like one older than the inventory.
    const bool stale = !cached || (user && cached->timestamp < user->inv_cards_updated);
    if (cached) lastCollectionApiTimeStamp = cached->timestamp;
    if (stale) {
        // Has to come before the fetch, or the save would find the old file and keep it.
        RemoveFile(file);
        FetchCollection(albumId, std::move(callback));
        return;
    }
    Hold(cached->timestamp, std::move(cached->collections), std::move(cached->groups));
    if (callback) callback();
}

void HubCollectionCache::FetchCollection(const std::string& albumId, std::function<void()> callback) {
    auto alive = std::weak_ptr<char>(_alive);
    _hub.GetAllCollectionAndGroupForAlbumId(
        albumId, [this, alive, callback = std::move(callback)](bool success, int timestamp,
                                                                std::vector<NewCollection> collections,
                                                                std::vector<NewGroup> groups) mutable {
            // Checked here and again in the posted action, since the cache can be destroyed while
            // the action waits in the queue.
            if (alive.expired()) return;
            _hub.PostToMainThread([this, alive, success, timestamp, callback = std::move(callback),
                                   collections = std::move(collections), groups = std::move(groups)]() mutable {
                if (alive.expired() || !success) return;
                Hold(timestamp, std::move(collections), std::move(groups));
                if (callback) callback();
            });
        });
}

// The event comes last, so its listeners already see the new timestamp, collections and groups.
void HubCollectionCache::Hold(int timestamp, std::vector<NewCollection> collections, std::vector<NewGroup> groups) {
    lastCollectionApiTimeStamp = timestamp;
    allCollections = std::move(collections);
    allgroups = std::move(groups);
    _hub.RaiseCounterPercentage();
}

void HubCollectionCache::UpdateCollectionDataInLocal() {
    const std::string file = CollectionFolder() + "/" + ALL_ALBUMS_ID;
    if (!IsFile(file)) return;
    RemoveFile(file);
    // With the file gone this goes straight to the fetch; the held tree stays in use until the
    // reply arrives.
    GetCollection(ALL_ALBUMS_ID, nullptr);
}

// Only the file goes; the tree in memory stays until another one is held.
void HubCollectionCache::DeletCollectionData() {
    const std::string file = CollectionFolder() + "/" + ALL_ALBUMS_ID;
    if (IsFile(file)) RemoveFile(file);
}

void HubCollectionCache::GetAlbum(std::function<void(bool)> callback) {
    auto alive = std::weak_ptr<char>(_alive);
    _hub.GetAlbums("", "100", 0, [this, alive, callback = std::move(callback)](bool success, std::vector<Album> list,
                                                                              bool) mutable {
        if (alive.expired()) return;
        _hub.PostToMainThread([this, alive, success, callback = std::move(callback), list = std::move(list)]() mutable {
            if (alive.expired() || !success) return;
            // Sorted before it is stored, so readers of albums do not see the list in server
            // order.
            AlbumOrders::SortAlbums(list);
            albums = std::move(list);
            if (callback) callback(true);
        });
    });
}

}  // namespace game
