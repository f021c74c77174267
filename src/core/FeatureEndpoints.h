#pragma once

#include "src/core/GameServices.h"

namespace game {

// A feature's endpoint group over the world's REST client.
template <typename API>
API EndpointsOf() {
    return API(GameServices::Current().api());
}

}  // namespace game
