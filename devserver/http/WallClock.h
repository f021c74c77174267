#pragma once

#include <cstdint>

namespace devserver {

constexpr std::int64_t DAY_SECONDS = 24 * 3600;
constexpr std::int64_t HOUR_MS = 3600 * 1000;

// The time now, counted from 1970.
std::int64_t NowSeconds();
std::int64_t NowMilliseconds();

}  // namespace devserver
