#pragma once

#include "src/core/routing/BackKey.h"

namespace game {

// The trade-match tutorial; the back key does nothing while it exists.
class TradeMatchTutorial : public BackKeyHold<BackRow::TradeMatchTutorial> {};

}  // namespace game
