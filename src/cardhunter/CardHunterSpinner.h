#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The current screen's top canvas, null without one.
engine::GameObject* CardHunterTopCanvas();
// The loading spinner on that canvas, and its end.
void StartCardHunterSpinner();
void StopCardHunterSpinner();

}  // namespace game
