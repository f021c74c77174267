#pragma once

namespace game {

// Registers "Prefabs/Login/SignUpMainPanel".
void RegisterSignUpScreenTemplate();

}  // namespace game
