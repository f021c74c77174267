#pragma once

namespace game {

// Where card hunter is: the map, the camera view or the captured cards.
enum class CardHunterState { Map = 0, ArView = 1, CardCollection = 2 };

}  // namespace game
