#pragma once

#include "src/net/APIHandler.h"

namespace game {

// A reply that leaves the server clock alone.
inline constexpr APIHandler::ReplyOptions NO_CLOCK{.setsClock = false};
// Every parsed reply moves the server clock, before its status is read.
inline constexpr APIHandler::ReplyOptions CLOCK_FROM_EVERY_REPLY{.clockFromEveryReply = true};

}  // namespace game
