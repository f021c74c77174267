#pragma once

#include <cstdint>
#include <string>

namespace game {

// The time labels of chat messages and notifications, in local time: a 24-hour clock for a
// moment of today's date (judged by the server clock's now), the date with the time otherwise.
// Chat: "15:25:07" today, "03/14/2026 15:25" on another day.
std::string ChatTimeLabel(std::int64_t sent, std::int64_t now);
// Notifications: "15:25" today, "03/14/26" on another day.
std::string NotificationTimeLabel(std::int64_t sent, std::int64_t now);

}  // namespace game
