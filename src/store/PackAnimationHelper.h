#pragma once

#include "engine/core/Component.h"

namespace game {

// A pack animation; present in the scene while it runs.
class PackAnimationHelper : public engine::Behaviour {};

}  // namespace game
