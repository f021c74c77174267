#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The charset parameter of a Content-Type value, lower-cased and unquoted; empty when absent.
std::string CharsetOf(std::string_view contentType);

// Decodes a reply body to UTF-8. A byte-order mark decides first, then the charset of
// contentType: UTF-8 (the default, also for unknown names), ISO-8859-1 / US-ASCII, UTF-16
// (little-endian without a mark), UTF-16LE, UTF-16BE. Malformed input becomes U+FFFD, so the
// result is always valid UTF-8.
std::string DecodeReplyText(const std::vector<std::uint8_t>& body, std::string_view contentType);

}  // namespace engine
