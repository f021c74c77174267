#include "src/market/TradeConfirmPopupHandler.h"

#include "src/core/hub/GameManager.h"

#include "engine/core/World.h"

namespace game {

void TradeConfirmPopupHandler::EditButtonAction() {
    if (GameManager* hub = GameManager::GetInstance()) hub->PlaySound(ESoundEffect::generic_tap);
    engine::Destroy(gameObject());
}

}  // namespace game
