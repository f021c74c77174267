/*
 * Builds replies and turns JSON into text in one place: Json and Error both end in DumpJson, and
 * HasTextBody goes by SentType, so a header that overrides the type also decides whether the body
 * counts as text.
 */
#include "devserver/http/DevReply.h"

#include "devserver/http/UrlParts.h"

#include <string_view>

namespace devserver {

DevReply DevReply::Json(int status, const nlohmann::ordered_json& body) {
    DevReply reply;
    reply.status = status;
    reply.body = DumpJson(body);
    return reply;
}

DevReply DevReply::Error(int status, const std::string& message) {
    return Json(status, {{"status", status}, {"message", message}});
}

std::string DevReply::SentType() const {
    for (const auto& [name, value] : headers)
        if (EqualsIgnoreCase(name, "Content-Type")) return value;
    return contentType;
}

bool DevReply::HasTextBody() const {
    const std::string type = SentType();
    return type.starts_with("text/") || type.find("json") != std::string::npos || type.find("xml") != std::string::npos;
}

std::string ReplaceServerPlaceholder(std::string text, const std::string& address) {
    static constexpr std::string_view PLACEHOLDER = "{{server}}";
    for (auto at = text.find(PLACEHOLDER); at != std::string::npos; at = text.find(PLACEHOLDER, at)) {
        text.replace(at, PLACEHOLDER.size(), address);
        // The search goes on behind the inserted address; starting at the same spot again would
        // never end if the address itself held the placeholder.
        at += address.size();
    }
    return text;
}

std::string DumpJson(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace devserver
