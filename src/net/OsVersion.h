#pragma once

#include <string>

namespace game {

// The device's OS description up to, not including, its first "(": the text before it stays as
// it is, a trailing blank included ("Android OS 14 (API 34)" gives "Android OS 14 "); a
// description without "(" is taken whole. Sent as "os_version" and in support tickets.
std::string OsVersionText();

}  // namespace game
