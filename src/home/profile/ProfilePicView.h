#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>

namespace game {

class ProfilePicSelectionPicker;

// One listed avatar.
struct AvatarDataModel {
    bool isSelected = false;
    std::string imageUrl;  // the bucket's address + "/" + the file name, or the file name alone
    std::string fileName;  // left empty
};

// One avatar cell of the picker: the picture, shown once it is loaded, and the highlight while
// it is the choice.
class ProfilePicView : public engine::Behaviour {
public:
    void OnLoad(const AvatarDataModel& item, ProfilePicSelectionPicker& controller);
    void SetView();
    // Highlight as isSelected says.
    void OnEnableToggle();
    // generic_tap; the cell becomes the choice.
    void OnTapAction();

    engine::Ref<engine::GameObject> highLight;  // set by the cell's builder
    engine::Ref<engine::Image> avatarPic;
    std::shared_ptr<engine::Sprite> defaultImage;  // until the picture loads; none draws the plain cell
    AvatarDataModel dataModel;

private:
    engine::Ref<ProfilePicSelectionPicker> _controller;
};

}  // namespace game
