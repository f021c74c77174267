#pragma once

namespace game {

class GameManager;

// Hooks the deep-link router and the back key onto the hub: the hub hands its pending
// payloads to the router, and the back key is looked at every frame from the hub's object,
// which lives for the whole run. Safe to repeat.
void AttachRouting(GameManager& hub);

}  // namespace game
