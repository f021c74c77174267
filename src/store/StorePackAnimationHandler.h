#pragma once

#include "src/core/routing/BackKey.h"

namespace game {

// The pack reveal; present in the scene while a pack is being revealed;
// the back key does nothing meanwhile.
class StorePackAnimationHandler : public BackKeyHold<BackRow::PackReveal> {};

}  // namespace game
