#include "src/market/TradeMatchConfirmation.h"

#include "engine/core/World.h"

namespace game {

void TradeMatchConfirmation::OnBack() {
    if (callback) callback(false, "");
    engine::Destroy(gameObject());
}

}  // namespace game
