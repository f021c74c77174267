/*
 * Lets the back key do what the cancel button does while the picker is enabled; the handler
 * captures a bare this, so OnDisable must release it.
 */
#include "src/home/profile/ProfilePicSelectionController.h"

#include "src/core/GameServices.h"


#include "engine/core/World.h"

namespace game {

void ProfilePicSelectionController::OnCancelButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    engine::Destroy(gameObject());
}

void ProfilePicSelectionController::OnEnable() { _back = BackKey::Register(BackRow::AvatarPicker, [this] { OnCancelButtonAction(); }); }

void ProfilePicSelectionController::OnDisable() { _back.Release(); }

}  // namespace game
