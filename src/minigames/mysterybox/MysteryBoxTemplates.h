#pragma once

namespace game {

// The mystery-box screen over the plain one of the same resource name, its board, boxes,
// tiles and pop-ups, and the reward pop-ups of the mini-games.
void RegisterMysteryBoxTemplates();

}  // namespace game
