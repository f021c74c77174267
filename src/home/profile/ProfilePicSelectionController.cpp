#include "src/home/profile/ProfilePicSelectionController.h"

#include "src/core/hub/GameManager.h"

#include "engine/core/World.h"

namespace game {

void ProfilePicSelectionController::OnCancelButtonAction() {
    if (GameManager* hub = GameManager::GetInstance()) hub->PlaySound(ESoundEffect::generic_tap);
    engine::Destroy(gameObject());
}

void ProfilePicSelectionController::OnEnable() { _back = BackKey::Register(BackRow::AvatarPicker, [this] { OnCancelButtonAction(); }); }

void ProfilePicSelectionController::OnDisable() { _back.Release(); }

}  // namespace game
