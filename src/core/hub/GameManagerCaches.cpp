#include "src/core/hub/GameManager.h"

#include "src/core/DataHandler.h"
#include "src/core/mediacache/HubCollectionCache.h"
#include "src/core/mediacache/HubMediaCache.h"

#include <iostream>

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

void GameManager::GetCollection(const std::string& albumId, std::function<void()> callback) {
    collectionCache->GetCollection(albumId, std::move(callback));
}

void GameManager::UpdateCollectionDataInLocal() { collectionCache->UpdateCollectionDataInLocal(); }

void GameManager::DeletCollectionData() { collectionCache->DeletCollectionData(); }

void GameManager::GetAlbum(std::function<void(bool)> callback) { collectionCache->GetAlbum(std::move(callback)); }

const UserDetailsResponseModel* GameManager::HeldUser() {
    return dataHandler && dataHandler->userDataModel ? &*dataHandler->userDataModel : nullptr;
}

// TODO: forward to the REST client's album endpoints once they exist; until then the tree and
// the album list come from nowhere and their loads fail as a missing reply does.
void GameManager::GetAllCollectionAndGroupForAlbumId(const std::string&, CollectionTreeCallback callback) {
    std::cerr << "GameManager: the collection endpoints are not there yet\n";
    if (callback) callback(false, 0, {}, {});
}

void GameManager::ReadCollectionAndGroupDataFromLocal(const std::string&, CollectionTreeReader) {}

void GameManager::GetAlbums(const std::string&, const std::string&, int, AlbumsCallback callback) {
    std::cerr << "GameManager: the album endpoints are not there yet\n";
    if (callback) callback(false, {}, true);
}

}  // namespace game
