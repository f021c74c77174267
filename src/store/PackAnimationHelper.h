#pragma once

#include "src/core/routing/BackKey.h"

namespace game {

// A pack animation; present in the scene while it runs; the back key does nothing
// meanwhile.
class PackAnimationHelper : public BackKeyHold<BackRow::PackAnimation> {};

}  // namespace game
