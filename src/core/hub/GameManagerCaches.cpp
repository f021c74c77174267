/*
 * Forwards picture requests to the media cache, and wraps collection and album loads so that a
 * caller is answered even when a load fails. GetCollection and GetAlbum put the caller's callback
 * in a shared one-shot waiter and keep it in a member just for the length of the cache call. A
 * tree or albums request made on the hub inside that call copies the waiter into its own answer.
 * Success therefore reaches the caller through the cache, and failure through the request,
 * whichever comes first.
 */
#include "src/core/hub/GameManager.h"

#include "src/core/DataHandler.h"
#include "src/core/mediacache/HubCollectionCache.h"
#include "src/core/mediacache/HubMediaCache.h"
#include "src/base/MainThreadQueue.h"
#include "src/net/APIHandler.h"
#include "src/core/mediacache/CollectionTreeAPI.h"

#include "engine/log/Log.h"

#include <utility>

namespace game {

std::shared_ptr<engine::Sprite> GameManager::CreateSprite(const std::string& folder, const std::string& name) {
    return HubMediaCache::CreateSprite(folder, name);
}

void GameManager::GetTeamLogo(const std::string& teamId, const SpriteCallback& callback) const {
    mediaCache->GetTeamLogo(teamId, callback);
}

void GameManager::GetTeamHelmet(const std::string& teamId, const SpriteCallback& callback) const {
    mediaCache->GetTeamHelmet(teamId, callback);
}

void GameManager::GetProfilePic(const std::string& URL, bool isMyAccount, SpriteCallback callback) {
    mediaCache->GetProfilePic(URL, isMyAccount, std::move(callback));
}

void GameManager::SetProfilePic(const std::string& URL, ESocialNetworkType network, SpriteCallback callback) {
    mediaCache->SetProfilePic(URL, network, std::move(callback));
}

namespace {

template <class... Args>
using Waiter = std::shared_ptr<std::function<void(Args...)>>;

// An empty callback gives a null waiter, so the loads below pass the cache a null callback and a
// failed request has nothing to answer.
template <class... Args>
Waiter<Args...> MakeWaiter(std::function<void(Args...)> callback) {
    return callback ? std::make_shared<std::function<void(Args...)>>(std::move(callback)) : nullptr;
}

// Runs the waiter's callback the first time only.
template <class... Args>
void Answer(const Waiter<Args...>& waiter, Args... args) {
    if (!waiter || !*waiter) return;
    // Taken out and cleared before the call, so a callback that leads back here finds nothing to
    // run twice. The explicit reset is needed because a moved-from std::function is not guaranteed
    // to be empty.
    auto callback = std::move(*waiter);
    *waiter = nullptr;
    callback(args...);
}

}  // namespace

// The cache calls nothing when a load fails, so the hub keeps each caller's callback as the
// waiter of the load it starts; the failed load's hook answers it after the cache's own answer.
void GameManager::GetCollection(const std::string& albumId, std::function<void()> callback) {
    Waiter<> waiter = MakeWaiter(std::move(callback));
    // Saves the waiter of an enclosing load and puts it back after the cache call. If load A
    // starts load B inside its call, B's waiter is current for B's requests and A's is current
    // again afterwards.
    Waiter<> outer = std::exchange(_collectionWaiter, waiter);
    collectionCache->GetCollection(albumId, waiter ? std::function<void()>([waiter] { Answer(waiter); }) : nullptr);
    _collectionWaiter = std::move(outer);
}

void GameManager::UpdateCollectionDataInLocal() { collectionCache->UpdateCollectionDataInLocal(); }

void GameManager::DeletCollectionData() { collectionCache->DeletCollectionData(); }

void GameManager::GetAlbum(std::function<void(bool)> callback) {
    Waiter<bool> waiter = MakeWaiter(std::move(callback));
    Waiter<bool> outer = std::exchange(_albumWaiter, waiter);
    collectionCache->GetAlbum(waiter ? std::function<void(bool)>([waiter](bool ok) { Answer(waiter, ok); }) : nullptr);
    _albumWaiter = std::move(outer);
}

// The pointer leads into the data handler's own record, so it must not be kept once the record or
// the handler may change. Null means that no user is held.
const UserDetailsResponseModel* GameManager::HeldUser() {
    return dataHandler && dataHandler->userDataModel ? &*dataHandler->userDataModel : nullptr;
}

// A failed load also answers the waiter of the load that asked, after the cache's own answer.
void GameManager::GetAllCollectionAndGroupForAlbumId(const std::string& albumId, CollectionTreeCallback callback) {
    // The waiter is copied now, because the member holds the outer load's waiter again by the time
    // a late reply arrives.
    auto answer = [waiter = _collectionWaiter, callback = std::move(callback)](
                      bool ok, int timestamp, std::vector<NewCollection> collections, std::vector<NewGroup> groups) {
        if (callback) callback(ok, timestamp, std::move(collections), std::move(groups));
        // Queued rather than called, so it runs after the callback above has returned. If that
        // callback already answered the waiter, this does nothing.
        if (!ok && waiter) MainThreadQueue::Enqueue([waiter] { Answer(waiter); });
    };
    if (!apiHandler) {
        engine::Log::Warning("GameManager", "no REST client for the collection tree");
        return answer(false, 0, {}, {});
    }
    CollectionTreeAPI(apiHandler).GetAllCollectionAndGroupForAlbumId(albumId, std::move(answer));
}

void GameManager::ReadCollectionAndGroupDataFromLocal(const std::string& albumId, CollectionTreeReader callback) {
    CollectionTreeAPI::ReadCollectionAndGroupDataFromLocal(albumId, callback);
}

void GameManager::GetAlbums(const std::string& timeStamp, const std::string& limit, int albumFilter,
                            AlbumsCallback callback) {
    auto answer = [waiter = _albumWaiter, callback = std::move(callback)](bool ok, std::vector<Album> list,
                                                                          bool isTimeout) {
        if (callback) callback(ok, std::move(list), isTimeout);
        if (!ok && waiter) MainThreadQueue::Enqueue([waiter] { Answer(waiter, false); });
    };
    if (!apiHandler) {
        engine::Log::Warning("GameManager", "no REST client for the albums");
        // With no client the caller gets a failure, an empty list and isTimeout set, all before
        // this method returns.
        return answer(false, {}, true);
    }
    CollectionTreeAPI(apiHandler).GetAlbums(timeStamp, limit, albumFilter, std::move(answer));
}

}  // namespace game
