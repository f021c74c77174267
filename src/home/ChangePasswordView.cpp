/*
 * Plays the tap sound, when there is a hub, and destroys the form; the back key does the same, but
 * only while the view is enabled.
 */
#include "src/home/ChangePasswordView.h"

#include "src/core/hub/GameManager.h"

#include "engine/core/World.h"

namespace game {

void ChangePasswordView::OnCancelAction() {
    if (GameManager* hub = GameManager::GetInstance()) hub->PlaySound(ESoundEffect::generic_tap);
    engine::Destroy(gameObject());
}

void ChangePasswordView::OnEnable() { _back = BackKey::Register(BackRow::ChangePassword, [this] { OnCancelAction(); }); }

void ChangePasswordView::OnDisable() { _back.Release(); }

}  // namespace game
