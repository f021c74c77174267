#pragma once

#include <string>

namespace game {

// What the contest screens read of the signed-in user, each safe to ask without one.
bool ContestUserIsVIP();
int ContestUserLevel();
std::string ContestUserId();
std::string ContestUserFavouriteTeam();
std::string ContestUserNickName();
std::string ContestUserPicture();

}  // namespace game
