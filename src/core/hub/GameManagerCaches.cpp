#include "src/core/hub/GameManager.h"

#include "src/core/DataHandler.h"
#include "src/core/mediacache/HubCollectionCache.h"
#include "src/core/mediacache/HubMediaCache.h"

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

template <class... Args>
Waiter<Args...> MakeWaiter(std::function<void(Args...)> callback) {
    return callback ? std::make_shared<std::function<void(Args...)>>(std::move(callback)) : nullptr;
}

// Runs the waiter's callback the first time only.
template <class... Args>
void Answer(const Waiter<Args...>& waiter, Args... args) {
    if (!waiter || !*waiter) return;
    auto callback = std::move(*waiter);
    *waiter = nullptr;
    callback(args...);
}

}  // namespace

// The cache calls nothing when a load fails, so the hub keeps each caller's callback as the
// waiter of the load it starts; the failed load's hook answers it after the cache's own answer.
void GameManager::GetCollection(const std::string& albumId, std::function<void()> callback) {
    Waiter<> waiter = MakeWaiter(std::move(callback));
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

const UserDetailsResponseModel* GameManager::HeldUser() {
    return dataHandler && dataHandler->userDataModel ? &*dataHandler->userDataModel : nullptr;
}

// TODO: forward to the REST client's album endpoints once they exist, answering the waiter of a
// failed load as below; until then the tree and the album list come from nowhere and their
// loads fail as a missing reply does.
void GameManager::GetAllCollectionAndGroupForAlbumId(const std::string&, CollectionTreeCallback callback) {
    engine::Log::Warning("GameManager", "the collection endpoints are not there yet");
    if (callback) callback(false, 0, {}, {});
    if (_collectionWaiter) PostToMainThread([waiter = _collectionWaiter] { Answer(waiter); });
}

void GameManager::ReadCollectionAndGroupDataFromLocal(const std::string&, CollectionTreeReader) {}

void GameManager::GetAlbums(const std::string&, const std::string&, int, AlbumsCallback callback) {
    engine::Log::Warning("GameManager", "the album endpoints are not there yet");
    if (callback) callback(false, {}, true);
    if (_albumWaiter) PostToMainThread([waiter = _albumWaiter] { Answer(waiter, false); });
}

}  // namespace game
