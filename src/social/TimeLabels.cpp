/*
 * Turns both moments into local calendar fields, compares their days and formats the sent moment
 * in the short or the dated form.
 */
#include "src/social/TimeLabels.h"

#include <fmt/format.h>

#include <ctime>

namespace game {

namespace {

std::tm Local(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // Fills the caller's own struct rather than a shared buffer, so two results can be compared.
    localtime_r(&time, &local);
    return local;
}

// The day of the year alone would match the same day of another year.
bool SameDay(const std::tm& a, const std::tm& b) { return a.tm_year == b.tm_year && a.tm_yday == b.tm_yday; }

}  // namespace

std::string ChatTimeLabel(std::int64_t sent, std::int64_t now) {
    const std::tm t = Local(sent);
    if (SameDay(t, Local(now))) return fmt::format("{:02}:{:02}:{:02}", t.tm_hour, t.tm_min, t.tm_sec);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900, t.tm_hour, t.tm_min);
}

std::string NotificationTimeLabel(std::int64_t sent, std::int64_t now) {
    const std::tm t = Local(sent);
    if (SameDay(t, Local(now))) return fmt::format("{:02}:{:02}", t.tm_hour, t.tm_min);
    // tm_mon counts from 0 and tm_year from 1900: 126 gives 2026, shown as 26.
    return fmt::format("{:02}/{:02}/{:02}", t.tm_mon + 1, t.tm_mday, (t.tm_year + 1900) % 100);
}

}  // namespace game
