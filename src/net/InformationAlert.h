#pragma once

#include <functional>
#include <string>

namespace game {

// An Information dialog with one "OK" button, for the REST client's server messages; tapped
// hears the button. The navigation's alert queue offers it; without it the alert is logged and
// dropped.
class InformationAlert {
public:
    virtual void ShowInformationAlert(const std::string& title, const std::string& message,
                                      std::function<void(bool)> tapped) = 0;

protected:
    ~InformationAlert() = default;
};

}  // namespace game
