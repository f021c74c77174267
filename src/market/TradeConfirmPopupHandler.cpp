#include "src/market/TradeConfirmPopupHandler.h"

#include "src/core/GameServices.h"

#include "engine/core/World.h"

namespace game {

void TradeConfirmPopupHandler::EditButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    engine::Destroy(gameObject());
}

void TradeConfirmPopupHandler::OnEnable() { _back = BackKey::Register(BackRow::TradeConfirmPopUp, [this] { EditButtonAction(); }); }

void TradeConfirmPopupHandler::OnDisable() { _back.Release(); }

}  // namespace game
