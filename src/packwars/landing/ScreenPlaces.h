#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace game::packwars_places {

// Where pack wars puts its pop-ups: the current main screen's top canvas, or, in a scene of
// pack wars alone, the canvas that holds from.
engine::GameObject* TopCanvas(engine::GameObject& from);
// The template at path, created as the last child of parent; null when it is not registered.
engine::GameObject* Open(const std::string& path, engine::GameObject& parent);

}  // namespace game::packwars_places
