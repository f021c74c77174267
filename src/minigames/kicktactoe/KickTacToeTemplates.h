#pragma once

namespace game {

// The kick-tac-toe screen and its tutorial.
void RegisterKickTacToeTemplates();

}  // namespace game
