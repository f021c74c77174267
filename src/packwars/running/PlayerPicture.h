#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class RemoteImageBehaviour;

// A player's picture on the battle panel: an avatar or picture file kept on the device, else
// the picture's address downloaded; the unknown player's mark while there is none.
class PlayerPicture : public engine::Behaviour {
public:
    // A file name or an address; empty (or another user's social picture) shows the mark.
    void Show(const std::string& picture);
    const std::string& Shown() const { return _shown; }

    // Set by the template.
    engine::Ref<RemoteImageBehaviour> image;
    engine::Ref<engine::GameObject> defaultProfile;

private:
    void ShowMark(bool mark);

    std::string _shown;
};

}  // namespace game
