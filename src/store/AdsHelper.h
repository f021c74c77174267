#pragma once

#include "engine/core/Component.h"

namespace game {

// The rewarded-video helper configured with the hub; the home screen's video tile uses it.
class AdsHelper : public engine::Behaviour {};

}  // namespace game
