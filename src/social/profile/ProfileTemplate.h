#pragma once

namespace game {

// The other-user profile and the stand-in of the direct-trade screen.
void RegisterOtherUserProfileTemplates();

}  // namespace game
