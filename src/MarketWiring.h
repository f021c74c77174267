#pragma once

namespace game {

// The trade and auction screens.
void RegisterMarketContent();

}  // namespace game
