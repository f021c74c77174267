#include "src/minigames/BustCardPopUp.h"

#include "engine/core/World.h"

namespace game {

void BustCardPopUp::OnQuitAction() {
    // Taken first: the callback may replace it or destroy the pop-up itself.
    const auto callback = buttonCallback;
    if (callback) callback(0);
    engine::Destroy(gameObject());
}

}  // namespace game
