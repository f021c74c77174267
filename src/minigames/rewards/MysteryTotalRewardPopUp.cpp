#include "src/minigames/rewards/MysteryTotalRewardPopUp.h"

#include "src/core/navigation/NavigationServices.h"

#include "engine/core/World.h"

namespace game {

void MysteryTotalRewardPopUp::CloseButtonAction() {
    NavigationServices::Current().PlaySound(ESoundEffect::button_tap);
    const auto callback = buttonCallback;
    if (callback) callback(0);
    engine::Destroy(gameObject());
}

void MysteryTotalRewardPopUp::OnEnable() { _back = BackKey::Register(BackRow::TotalRewardPopUp, [this] { CloseButtonAction(); }); }

void MysteryTotalRewardPopUp::OnDisable() { _back.Release(); }

}  // namespace game
