#pragma once

namespace game {

// The battle-pack store sub-screen and its two kinds of cell.
void RegisterBattlePackStoreTemplates();

}  // namespace game
