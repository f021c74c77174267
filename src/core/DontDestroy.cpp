/*
 * Keeps its game object alive across scene loads from Awake on.
 */
#include "src/core/DontDestroy.h"

#include "engine/core/World.h"

namespace game {

void DontDestroy::Awake() { engine::DontDestroyOnLoad(gameObject()); }

}  // namespace game
