#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

// The dialog on screen as the user reads it, for drivers and tests.
struct ShownAlert {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;  // left to right
};

// Null when no dialog is on screen.
std::optional<ShownAlert> ShowingAlert();

}  // namespace game
