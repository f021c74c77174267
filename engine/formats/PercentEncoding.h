#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Percent-encodes a URL part (a path segment or a query name or value): the unreserved
// characters A-Z a-z 0-9 - . _ ~ stay, every other byte becomes %XX in upper-case hex.
// A blank becomes %20, never "+".
std::string PercentEncode(std::string_view text);

// The reverse. Strict: a "%" not followed by two hex digits gives nothing rather than a
// guess. "+" stays "+". The result is bytes as decoded; it is not checked to be UTF-8.
std::optional<std::string> PercentDecode(std::string_view text);

}  // namespace engine
