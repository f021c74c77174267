#pragma once

#include <cstring>
#include <string>

namespace engine::detail {

// Appends a value's bytes to a cache key.
template <typename T>
void AppendBytes(std::string& out, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

}  // namespace engine::detail
