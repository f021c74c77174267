#pragma once

#include "src/model/UserDetailsResponseModel.h"

namespace game {

// A user record fetched while the tour runs may have left the server before a tour step the server
// has confirmed since: it keeps the held step rather than taking the tour back. A record that ends
// the tour, or one further along, is taken as it is.
inline void KeepTourProgress(const UserDetailsResponseModel& held, UserDetailsResponseModel& fetched) {
    const bool touring = held.on_boarding_v2 == 0 && fetched.on_boarding_v2 == 0;
    if (touring && held.on_boarding_step_count_v2 > fetched.on_boarding_step_count_v2)
        fetched.on_boarding_step_count_v2 = held.on_boarding_step_count_v2;
}

}  // namespace game
