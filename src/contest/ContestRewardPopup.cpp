#include "src/contest/ContestRewardPopup.h"

#include "src/core/GameServices.h"

#include "engine/core/World.h"

namespace game {

void ContestRewardPopup::CloseButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    engine::Destroy(gameObject());
}

void ContestRewardPopup::OnEnable() { _back = BackKey::Register(BackRow::ContestRewardPopUp, [this] { CloseButtonAction(); }); }

void ContestRewardPopup::OnDisable() { _back.Release(); }

}  // namespace game
