#pragma once

#include "src/model/UserDetailsResponseModel.h"
#include "src/net/TokenModel.h"

#include <string>

namespace game {

// Where a start goes once the user's record has come, by the record and the stored token.
enum class StartupRoute {
    RegisteredHome,  // a registered user who finished the onboarding
    GuestHome,       // a guest session resumed
    Onboarding,      // the onboarding is under way or not started
    Login,           // everything else: the sign-in screens sort it out
};

StartupRoute ChooseStartupRoute(const UserDetailsResponseModel& user, const TokenModel& token);

// Whether an onboarding start goes home (a tour under way, or a user with a name and a team)
// rather than to the sign-in screens.
bool OnboardingGoesHome(const UserDetailsResponseModel& user);

// Whether the launch payload (JSON of Others) names a screen that opens in place of home.
bool PayloadOpensAScreen(const std::string& payload);

}  // namespace game
