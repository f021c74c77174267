#pragma once

#include <string>

namespace game::testing {

constexpr char TOUR_USER_UPDATE_URL[] = "http://test/user/v5/user";

// A guest's record at a step of the onboarding tour.
inline std::string GuestAtStep(int step, int coins) {
    return R"({"user_id":"g1","nick_name":"","on_boarding_v2":0,"on_boarding_step_count_v2":)" + std::to_string(step) +
           R"(,"source":"Guest","team_id":"t1","score":{"level":1,"coins":)" + std::to_string(coins) + "}}";
}

}  // namespace game::testing
