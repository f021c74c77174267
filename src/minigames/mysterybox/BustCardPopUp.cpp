#include "src/minigames/mysterybox/BustCardPopUp.h"

#include "engine/core/World.h"

namespace game {

void BustCardPopUp::OnQuitAction() {
    // Taken first: the callback may replace it or destroy the pop-up itself.
    const auto callback = buttonCallback;
    if (callback) callback(0);
    engine::Destroy(gameObject());
}

void BustCardPopUp::OnEnable() { _back = BackKey::Register(BackRow::FumblePopUp, [this] { OnQuitAction(); }); }

void BustCardPopUp::OnDisable() { _back.Release(); }

}  // namespace game
