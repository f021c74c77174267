/*
 * Hands each storage-permission call of the hub to one StoragePermissionFlow component, which
 * StoragePermission() adds to the hub's own object at the first call and reuses while the
 * reference to it stays set.
 */
#include "src/core/hub/GameManager.h"

#include "src/core/permissions/StoragePermissionFlow.h"

namespace game {

StoragePermissionFlow& GameManager::StoragePermission() {
    if (!_storagePermission) _storagePermission = &gameObject().AddComponent<StoragePermissionFlow>();
    return *_storagePermission;
}

void GameManager::LoadPermissionPopUp() { StoragePermission().LoadPermissionPopUp(); }

void GameManager::OnAcceptPermissionPopUp() { StoragePermission().OnAcceptPermissionPopUp(); }

void GameManager::CheckAndAskForPermission() { StoragePermission().CheckAndAskForPermission(); }

void GameManager::PermissionCallBack(bool granted) { StoragePermission().PermissionCallBack(granted); }

void GameManager::GoToAppDetails() { StoragePermission().GoToAppDetails(); }

}  // namespace game
