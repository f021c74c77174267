#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

// A player's picture on the battle panel, as the media cache gives it (an avatar or picture
// kept on the device, else downloaded); the unknown player's mark while there is none.
class PlayerPicture : public engine::Behaviour {
public:
    // A file name or an address; empty shows the mark. mine: the user's own picture.
    void Show(const std::string& picture, bool mine);
    const std::string& Shown() const { return _shown; }

    // Set by the template.
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> defaultProfile;

private:
    void ShowMark(bool mark);

    std::string _shown;
    bool _asked = false;
};

}  // namespace game
