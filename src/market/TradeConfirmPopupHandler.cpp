#include "src/market/TradeConfirmPopupHandler.h"

#include "src/core/hub/GameManager.h"

#include "engine/core/World.h"

namespace game {

void TradeConfirmPopupHandler::EditButtonAction() {
    if (GameManager* hub = GameManager::GetInstance()) hub->PlaySound(ESoundEffect::generic_tap);
    engine::Destroy(gameObject());
}

void TradeConfirmPopupHandler::OnEnable() { _back = BackKey::Register(BackRow::TradeConfirmPopUp, [this] { EditButtonAction(); }); }

void TradeConfirmPopupHandler::OnDisable() { _back.Release(); }

}  // namespace game
