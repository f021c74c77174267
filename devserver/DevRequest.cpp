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

std::string DevRequest::WithServerAddress(std::string text) const {
    const std::string address = "http://" + Header("Host").value_or("127.0.0.1");
    const std::string placeholder = "{{server}}";
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
        text.replace(at, placeholder.size(), address);
        at += address.size();
    }
    return text;
}

}  // namespace devserver
