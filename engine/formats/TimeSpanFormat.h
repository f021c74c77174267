#pragma once

#include <string>

namespace engine {

// TimeSpan.FromSeconds(seconds).ToString(): "[-][d.]hh:mm:ss[.fffffff]", the fraction (in
// 100 ns ticks, truncated toward zero) only when there is one, days only when not zero.
// Where .NET would throw, NaN counts as zero and values past the range are clamped to it.
std::string TimeSpanToString(double seconds);

}  // namespace engine
