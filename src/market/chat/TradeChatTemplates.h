#pragma once

namespace game {

// The trade chat's screen (TradeChatTemplate.cpp).
void RegisterTradeChatTemplates();

}  // namespace game
