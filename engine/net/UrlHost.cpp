#include "engine/net/UrlHost.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {

std::string UrlHostLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// One part of a parsed address, or nothing when it is absent.
std::optional<std::string> Part(CURLU* parsed, CURLUPart part) {
    char* value = nullptr;
    if (curl_url_get(parsed, part, &value, 0) != CURLUE_OK || !value) return std::nullopt;
    std::string text(value);
    curl_free(value);
    return text;
}

}  // namespace

std::optional<std::string> UrlHost(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
    const auto scheme = Part(parsed.get(), CURLUPART_SCHEME);
    if (!scheme || (UrlHostLower(*scheme) != "http" && UrlHostLower(*scheme) != "https")) return std::nullopt;
    auto host = Part(parsed.get(), CURLUPART_HOST);
    if (!host || host->empty()) return std::nullopt;
    if (host->size() > 2 && host->front() == '[' && host->back() == ']') *host = host->substr(1, host->size() - 2);
    return UrlHostLower(*host);
}

bool IsUrlOnHosts(const std::string& url, const std::vector<std::string>& hosts) {
    const auto host = UrlHost(url);
    if (!host) return false;
    return std::any_of(hosts.begin(), hosts.end(), [&](const std::string& allowed) { return UrlHostLower(allowed) == *host; });
}

}  // namespace engine
