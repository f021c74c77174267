#pragma once

#include "engine/core/Component.h"

namespace game {

// The trade-match tutorial; the back key does nothing while it exists.
class TradeMatchTutorial : public engine::Behaviour {};

}  // namespace game
