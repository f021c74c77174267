#pragma once

#include <string_view>

namespace game {

// The state of a trade or an offer; no server text gives Accpeted or Acknowledge.
enum class ETradeState { pending = 1, waiting = 2, Accpeted = 3, Acknowledge = 4, Rejected = 5, Closed = 6, successful = 7 };

// Status texts compare without regard to letter case.
bool SameStatus(std::string_view status, std::string_view expected);

}  // namespace game
