#pragma once

#include <string>

namespace game {

// The password rule of the sign-up and change-password forms: 5 to 20 characters, each a
// letter, a digit or one of []/!$%^&*()-_+{};:'£@#.? (no blank). False with the message to show.
bool ValidatePasswordText(const std::string& password, std::string& errorMessage);

}  // namespace game
