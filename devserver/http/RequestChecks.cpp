/*
 * Reads request bodies as JSON and takes checked values out of them for handlers. A body goes
 * through BoundedBody first, and the value readers then look up one key each. Something missing or
 * null gives the fallback, while a value of the wrong kind throws BadValue. AddWhole and FitsWhole
 * apply the same reading of whole numbers to counters kept in JSON.
 */
#include "devserver/http/RequestChecks.h"

#include "engine/formats/BoundedJson.h"

#include <limits>

namespace devserver {

using nlohmann::ordered_json;

namespace {

// A request body larger than this is no body the app sends.
constexpr std::size_t MAX_JSON_BODY_BYTES = 4 * 1024 * 1024;

// The parser stores non-negative numbers as unsigned, so both kinds are handled. 5 passes, but
// 5.0, "5" and 9223372036854775808 (one above the signed maximum) give nothing.
std::optional<std::int64_t> AsWhole(const ordered_json& value) {
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<std::int64_t>();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return static_cast<std::int64_t>(number);
    }
    return std::nullopt;
}

}  // namespace

// Null stands for refusal, so a body that is the literal null looks the same to the caller.
ordered_json BoundedBody(const std::string& text) {
    if (text.size() > MAX_JSON_BODY_BYTES) return nullptr;
    ordered_json body = engine::TryParseJson<ordered_json>(text);
    if (body.is_discarded()) return nullptr;
    return body;
}

bool NestsTooDeep(const std::string& body) {
    const auto start = body.find_first_not_of(" \t\r\n");
    if (start == std::string::npos || (body[start] != '{' && body[start] != '[')) return false;
    return engine::FindExcessNesting(body).has_value();
}

DevReply UnreadableBody() { return DevReply::Error(400, "The body is not JSON that this server reads"); }

// Anything but an object counts as having no keys, so a null from BoundedBody yields fallbacks,
// not errors.
std::int64_t WholeAt(const ordered_json& object, const char* key, std::int64_t fallback) {
    if (!object.is_object()) return fallback;
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return fallback;
    const auto number = AsWhole(*found);
    if (!number) throw BadValue(std::string("\"") + key + "\" must be a whole number");
    return *number;
}

std::int64_t WholeAt(const ordered_json& object, const char* key, std::int64_t fallback, std::int64_t min, std::int64_t max) {
    // The fallback is checked against the range too, so it must lie within min..max or a missing
    // key throws.
    const std::int64_t number = WholeAt(object, key, fallback);
    if (number < min || number > max) {
        throw BadValue(std::string("\"") + key + "\" must be from " + std::to_string(min) + " to " + std::to_string(max));
    }
    return number;
}

std::string TextValue(const ordered_json& object, const char* key, const std::string& fallback) {
    if (!object.is_object()) return fallback;
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return fallback;
    if (!found->is_string()) throw BadValue(std::string("\"") + key + "\" must be a text");
    return found->get<std::string>();
}

bool FitsWhole(const ordered_json& counter, std::int64_t delta) {
    std::int64_t sum = 0;
    return !__builtin_add_overflow(AsWhole(counter).value_or(0), delta, &sum);
}

bool AddWhole(ordered_json& counter, std::int64_t delta) {
    if (!FitsWhole(counter, delta)) return false;
    counter = AsWhole(counter).value_or(0) + delta;
    return true;
}

}  // namespace devserver
