#pragma once

namespace game {

// The blocked-users screen under its resource path.
void RegisterBlockedUsersTemplate();

}  // namespace game
