/*
 * Reduces http and https addresses to the scheme, host and port they connect to, and compares
 * those with a list of allowed origins. Parse hands the address to libcurl's URL parser, OriginOf
 * reads and normalises the parts, and UrlHost, UrlOriginOf and IsUrlFromOrigins build on the two.
 * List entries go through the same steps as the address, so both sides are normalised alike before
 * they are compared. An address that cannot be read yields nothing, which IsUrlFromOrigins answers
 * with false.
 */
#include "engine/net/UrlHost.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {

using ParsedUrl = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

std::string UrlHostLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// One part of a parsed address, or nothing when it is absent.
std::optional<std::string> Part(CURLU* parsed, CURLUPart part, unsigned int flags = 0) {
    char* value = nullptr;
    if (curl_url_get(parsed, part, &value, flags) != CURLUE_OK || !value) return std::nullopt;
    // libcurl allocated the value, so it is copied into a string and then released with curl_free.
    std::string text(value);
    curl_free(value);
    return text;
}

// Returns null both when no handle could be made and when libcurl rejects the text. With flags 0
// no scheme is guessed, so "example.com/a" is refused.
ParsedUrl Parse(const std::string& url) {
    ParsedUrl parsed(curl_url(), &curl_url_cleanup);
    if (parsed && curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) parsed.reset();
    return parsed;
}

std::optional<UrlOrigin> OriginOf(CURLU* parsed) {
    const auto scheme = Part(parsed, CURLUPART_SCHEME);
    if (!scheme) return std::nullopt;
    UrlOrigin origin;
    origin.scheme = UrlHostLower(*scheme);
    if (origin.scheme != "http" && origin.scheme != "https") return std::nullopt;
    auto host = Part(parsed, CURLUPART_HOST);
    if (!host || host->empty()) return std::nullopt;
    // libcurl returns an IPv6 host in brackets: "[::1]" becomes "::1".
    if (host->size() > 2 && host->front() == '[' && host->back() == ']') *host = host->substr(1, host->size() - 2);
    origin.host = UrlHostLower(*host);
    const auto port = Part(parsed, CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!port) return std::nullopt;
    try {
        origin.port = std::stol(*port);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return origin;
}

// The origin an allow-list entry names, when it names no more than an origin.
std::optional<UrlOrigin> EntryOrigin(const std::string& entry) {
    const ParsedUrl parsed = Parse(entry);
    if (!parsed) return std::nullopt;
    const auto path = Part(parsed.get(), CURLUPART_PATH);
    // libcurl reports "/" for an address without a path, so that must pass as well as an empty
    // one.
    if (path && !path->empty() && *path != "/") return std::nullopt;
    for (CURLUPart extra : {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_QUERY, CURLUPART_FRAGMENT})
        if (Part(parsed.get(), extra)) return std::nullopt;
    return OriginOf(parsed.get());
}

}  // namespace

std::optional<std::string> UrlHost(const std::string& url) {
    const ParsedUrl parsed = Parse(url);
    if (!parsed) return std::nullopt;
    const auto origin = OriginOf(parsed.get());
    if (!origin) return std::nullopt;
    return origin->host;
}

std::optional<UrlOrigin> UrlOriginOf(const std::string& url) {
    const ParsedUrl parsed = Parse(url);
    return parsed ? OriginOf(parsed.get()) : std::nullopt;
}

bool IsUrlFromOrigins(const std::string& url, const std::vector<std::string>& entries) {
    const auto origin = UrlOriginOf(url);
    if (!origin) return false;
    return std::any_of(entries.begin(), entries.end(), [&](const std::string& entry) {
        // `origin` holds a value here, so an entry that yields nothing can never compare equal.
        // Hosts must match whole: "example.com" does not admit "api.example.com".
        if (entry.find("://") != std::string::npos) return EntryOrigin(entry) == origin;
        return EntryOrigin("http://" + entry) == origin || EntryOrigin("https://" + entry) == origin;
    });
}

}  // namespace engine
