#include "src/contest/ContestGamesPopup.h"

#include "src/core/GameServices.h"

#include "engine/core/World.h"

namespace game {

void ContestGamesPopup::CloseButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    engine::Destroy(gameObject());
}

void ContestGamesPopup::OnEnable() { _back = BackKey::Register(BackRow::ContestGamesPopUp, [this] { CloseButtonAction(); }); }

void ContestGamesPopup::OnDisable() { _back.Release(); }

}  // namespace game
