#pragma once

#include <functional>
#include <string>

namespace game {

// The avatar picker as the sign-in panels open it: built from TEMPLATE_PATH, then preset
// through this face, which the component of the template implements.
class AvatarPicker {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Login/ProfilePicView";

    // Presets the highlighted avatar's file name and the callback that receives the choice.
    // isSignUpOpen answers, when the choice is saved, whether a sign-up panel is open: a
    // social sign-up stores the choice on the server too. Empty answers false.
    virtual void SetDefaultProfilePic(const std::string& name, std::function<void(std::string)> onSelect,
                                      std::function<bool()> isSignUpOpen) = 0;

protected:
    ~AvatarPicker() = default;
};

}  // namespace game
