/*
 * Looks up headers and query fields and reads numbers from them. Both lookups return the first
 * match in the order sent, and QueryValue parses the query anew on each call.
 */
#include "devserver/http/DevRequest.h"

#include "devserver/http/UrlParts.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

namespace devserver {

std::optional<std::string> DevRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoreCase(key, name)) return value;
    }
    return std::nullopt;
}

std::optional<std::string> DevRequest::QueryValue(const std::string& name) const {
    for (auto& [key, value] : ParseQuery(query)) {
        if (key == name) return std::move(value);
    }
    return std::nullopt;
}

std::string Address(const DevRequest& request) { return "http://" + request.Header("Host").value_or("127.0.0.1"); }

int QuerySide(const DevRequest& request, const char* key, int fallback, int max) {
    const auto value = request.QueryValue(key);
    if (!value) return fallback;
    char* end = nullptr;
    const long side = std::strtol(value->c_str(), &end, 10);
    // strtol leaves end at the start when it read no digits. Otherwise trailing text is ignored:
    // with a max of 512, 64px gives 64, 0 gives 1 and 9999 gives 512. max must be at least 1 for
    // the clamp to be defined.
    if (end == value->c_str()) return fallback;
    return static_cast<int>(std::clamp<long>(side, 1, max));
}

std::optional<int> QueryLeadingInt(const DevRequest& request, const char* key, const std::string& fallback) {
    try {
        return std::stoi(request.QueryValue(key).value_or(fallback));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace devserver
