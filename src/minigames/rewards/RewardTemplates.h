#pragma once

namespace game {

// The mini-games' reward pop-up, its won-card tile, and the mystery-box winnings summary.
void RegisterMiniGameRewardTemplates();

}  // namespace game
