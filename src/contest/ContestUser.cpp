/*
 * Answers the contest screens' questions about the signed-in user. VIP standing comes from
 * VipStatus, while the other answers are read afresh from the user record of GameServices on each
 * call, with level 0 or an empty string when there is no record. The strings are returned as
 * copies, so they stay valid if the record changes.
 */
#include "src/contest/ContestUser.h"

#include "src/core/GameServices.h"
#include "src/core/seams/VipStatus.h"
#include "src/model/UserDetailsResponseModel.h"

namespace game {

bool ContestUserIsVIP() {
    return VipStatus::IsVip();
}

int ContestUserLevel() {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    return user ? user->score.level : 0;
}

std::string ContestUserId() {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    return user ? user->user_id : std::string();
}

std::string ContestUserFavouriteTeam() {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    return user ? user->team_id : std::string();
}

std::string ContestUserNickName() {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    return user ? user->nick_name : std::string();
}

std::string ContestUserPicture() {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    return user ? user->profile_picture : std::string();
}

}  // namespace game
