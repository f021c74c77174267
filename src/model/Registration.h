#pragma once

#include "src/model/UserDetailsResponseModel.h"

namespace game {

// A user past onboarding who is not a guest.
inline bool IsRegistered(const UserDetailsResponseModel& user) {
    if (user.on_boarding_v2 == 1 && user.source == "Guest") return false;
    return user.on_boarding_v2 != 0;
}

}  // namespace game
