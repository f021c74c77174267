#pragma once

#include "engine/core/Component.h"

namespace game {

// The box-opening animation; present in the scene while a box opens.
class Box : public engine::Behaviour {};

}  // namespace game
