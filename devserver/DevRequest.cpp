/*
 * Looks up a request's headers and query values by name; the first match wins, and header names
 * ignore case while query names do not.
 */
#include "devserver/DevRequest.h"

#include "devserver/UrlParts.h"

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

}  // namespace devserver
