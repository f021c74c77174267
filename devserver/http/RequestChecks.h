#pragma once

#include "devserver/http/DevReply.h"
#include "devserver/http/DevRequest.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace devserver {

// A value of a request that a handler cannot use (a text where a number belongs, a number out of
// range). Thrown from a handler, it is answered with 400 and its message.
class BadValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The body as JSON, read by the bounded parser (depth and size limits); null when it is no JSON
// or nests too deep.
nlohmann::ordered_json BoundedBody(const std::string& text);
// True when a body that opens as JSON nests deeper than the bounded parser reads.
bool NestsTooDeep(const std::string& body);
// 400 for a body the bounded parser refused.
DevReply UnreadableBody();

// The whole number at key, fallback when the key is missing or null; BadValue when it is there
// but no whole number that fits in 64 bits.
std::int64_t WholeAt(const nlohmann::ordered_json& object, const char* key, std::int64_t fallback);
// The same, within min..max.
std::int64_t WholeAt(const nlohmann::ordered_json& object, const char* key, std::int64_t fallback, std::int64_t min,
                     std::int64_t max);
// The text at key, fallback when missing or null; BadValue when it is there but no text.
std::string TextValue(const nlohmann::ordered_json& object, const char* key, const std::string& fallback = "");

// counter + delta, when counter holds a whole number (else 0) and the sum fits in 64 bits;
// false, counter unchanged, when it would overflow.
bool AddWhole(nlohmann::ordered_json& counter, std::int64_t delta);
// Whether AddWhole(counter, delta) would succeed.
bool FitsWhole(const nlohmann::ordered_json& counter, std::int64_t delta);

}  // namespace devserver
