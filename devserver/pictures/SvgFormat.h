#pragma once

#include <algorithm>
#include <cstdio>
#include <string>

namespace devserver {

// printf-style text for picture markup, cut at 2047 bytes; empty when the pattern fails.
template <typename... Values>
std::string Format(const char* pattern, Values... values) {
    char buffer[2048];
    const int size = std::snprintf(buffer, sizeof buffer, pattern, values...);
    return size > 0 ? std::string(buffer, static_cast<std::size_t>(std::min<int>(size, sizeof buffer - 1))) : std::string();
}

}  // namespace devserver
