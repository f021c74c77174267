/*
 * Replaces the values of secret-named keys in a JSON body. RedactBody checks the nesting on the
 * raw text, then parses it and walks the tree, asking IsSecretName about each key. The JSON is
 * dumped anew only when something was replaced, so other bodies keep their spacing.
 */
#include "devserver/http/LogRedaction.h"

#include "devserver/http/DevReply.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace devserver {
namespace {

constexpr std::string_view SECRET_PARTS[] = {"token", "password", "passphrase", "secret", "salt", "authorization"};
// These must match the whole name, since "at" as a part would also hit data and status.
constexpr std::string_view SECRET_NAMES[] = {"appid", "at"};
// Matched at the end only: apiKey is secret, keyboard is not.
constexpr std::string_view SECRET_ENDING = "key";
// Deeper bodies are not the app's; they are redacted whole rather than walked.
constexpr int MAX_DEPTH = 64;

// Counts open brackets outside strings without parsing, which bounds the recursion of RedactValue.
// With a limit of 64, the 65th open bracket returns true, even in a body that is not JSON.
bool NestsDeeperThan(const std::string& text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// Redacts below value in place; true when anything was redacted.
bool RedactValue(nlohmann::ordered_json& value) {
    bool changed = false;
    if (value.is_object()) {
        for (auto& [key, member] : value.items()) {
            if (IsSecretName(key)) {
                // The whole value goes, even an object or a list, so nothing below a secret key is
                // walked.
                member = REDACTED;
                changed = true;
            } else {
                // The recursive call stands first; behind the || it would be skipped once changed
                // is true.
                changed = RedactValue(member) || changed;
            }
        }
    } else if (value.is_array()) {
        for (auto& element : value) changed = RedactValue(element) || changed;
    }
    return changed;
}

}  // namespace

bool IsSecretName(std::string_view name) {
    std::string lower(name);
    // tolower is undefined for negative values, hence the unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    auto contains = [&](std::string_view part) { return lower.find(part) != std::string::npos; };
    if (std::any_of(std::begin(SECRET_PARTS), std::end(SECRET_PARTS), contains)) return true;
    if (std::find(std::begin(SECRET_NAMES), std::end(SECRET_NAMES), lower) != std::end(SECRET_NAMES)) return true;
    return lower.size() >= SECRET_ENDING.size() &&
           lower.compare(lower.size() - SECRET_ENDING.size(), SECRET_ENDING.size(), SECRET_ENDING) == 0;
}

std::string RedactBody(const std::string& body) {
    if (NestsDeeperThan(body, MAX_DEPTH)) return REDACTED;
    auto json = nlohmann::ordered_json::parse(body, nullptr, false);
    if (json.is_discarded() || !RedactValue(json)) return body;
    return DumpJson(json);
}

}  // namespace devserver
