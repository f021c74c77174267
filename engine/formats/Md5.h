#pragma once

#include "engine/formats/Bytes.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

using Md5Digest = std::array<std::uint8_t, 16>;

// The raw 16-byte MD5 digest.
Md5Digest Md5(std::span<const std::uint8_t> bytes);
inline Md5Digest Md5(std::string_view text) { return Md5(AsBytes(text)); }

// The MD5 digest as 32 lower-case hex digits.
std::string Md5Hex(std::span<const std::uint8_t> bytes);
inline std::string Md5Hex(std::string_view text) { return Md5Hex(AsBytes(text)); }

}  // namespace engine
