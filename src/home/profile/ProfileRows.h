#pragma once

#include "src/model/Card.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class RemoteImageBehaviour;

// One showcase card on the profile: its picture and name.
class ProfileShowcaseRow : public engine::Behaviour {
public:
    void Load(const Card& card);

    engine::Ref<engine::Text> nameText;  // set by the template
    engine::Ref<RemoteImageBehaviour> picture;
};

// Registers the profile's rows and overlays: showcase rows, the team list
// with its rows, and the nick-name panel.
void RegisterProfileOverlayTemplates();

}  // namespace game
