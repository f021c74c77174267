#pragma once

#include "engine/formats/Bytes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Standard Base64 (alphabet A-Z a-z 0-9 + /, "=" padding), no line breaks.
std::string Base64Encode(std::span<const std::uint8_t> bytes);

// Strict: the length is a multiple of 4, only the alphabet, at most two "=" and only at the
// end, no white space. Anything else gives nothing.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace engine
