#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

enum class AlertType {
    Information = 0,   // one button
    Confirmation = 1,  // two buttons
};

// One modal dialog as a feature asks for it.
struct AlertModel {
    std::string title;
    std::string description;
    // Information: one label. Confirmation: the left label, then the right one.
    std::vector<std::string> buttonTitles;
    // false for the left button, true for the right one; may be empty.
    std::function<void(bool)> buttonTapped;
    AlertType alertType = AlertType::Information;
    std::string path;       // resource path of the dialog template
    std::string imagePath;  // address of an icon picture; empty for none
};

}  // namespace game
