#pragma once

#include "engine/core/Component.h"

namespace game {

// The pack reveal; present in the scene while a pack is being revealed.
class StorePackAnimationHandler : public engine::Behaviour {};

}  // namespace game
