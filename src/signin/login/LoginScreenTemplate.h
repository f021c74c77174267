#pragma once

namespace game {

// Registers "Prefabs/Login/LoginPanel".
void RegisterLoginScreenTemplate();

}  // namespace game
