#pragma once

#include "src/core/routing/BackKey.h"

namespace game {

// The box-opening animation; present in the scene while a box opens; the back key does
// nothing meanwhile.
class Box : public BackKeyHold<BackRow::BoxOpening> {};

}  // namespace game
