/*
 * Runs the reward callback and removes the pop-up; the back key takes the same path while it is
 * enabled.
 */
#include "src/home/SpinwheelRewardsPopUp.h"

#include "src/core/hub/GameManager.h"

#include "engine/core/World.h"

#include <utility>

namespace game {

void SpinwheelRewardsPopUp::ButtonAction() {
    if (GameManager* hub = GameManager::GetInstance()) hub->PlaySound(ESoundEffect::button_tap);
    // The member is emptied before the callback runs, so a second call cannot run it again.
    if (auto run = std::exchange(callback, nullptr)) run();
    engine::Destroy(gameObject());
}

void SpinwheelRewardsPopUp::OnEnable() { _back = BackKey::Register(BackRow::SpinwheelRewardsPopUp, [this] { ButtonAction(); }); }

void SpinwheelRewardsPopUp::OnDisable() { _back.Release(); }

}  // namespace game
