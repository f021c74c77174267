#include "src/market/TradeMatchConfirmation.h"

#include "engine/core/World.h"

namespace game {

void TradeMatchConfirmation::OnBack() {
    if (callback) callback(false, "");
    engine::Destroy(gameObject());
}

void TradeMatchConfirmation::OnEnable() { _back = BackKey::Register(BackRow::TradeMatchConfirmation, [this] { OnBack(); }); }

void TradeMatchConfirmation::OnDisable() { _back.Release(); }

}  // namespace game
