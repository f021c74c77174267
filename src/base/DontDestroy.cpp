/*
 * Asks the engine to keep its object when it awakes.
 */
#include "src/base/DontDestroy.h"

#include "engine/core/World.h"

namespace game {

void DontDestroy::Awake() { engine::DontDestroyOnLoad(gameObject()); }

}  // namespace game
