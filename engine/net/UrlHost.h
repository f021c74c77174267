#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The host an http or https address connects to, lower case and without brackets, as libcurl
// reads it (user info and port left out); nothing for another scheme or an address that is none.
std::optional<std::string> UrlHost(const std::string& url);

// Where an http or https address connects: its scheme and host in lower case and its port, the
// scheme's default when the address names none.
struct UrlOrigin {
    std::string scheme;
    std::string host;
    long port = 0;
    bool operator==(const UrlOrigin&) const = default;
};
std::optional<UrlOrigin> UrlOriginOf(const std::string& url);

// Whether url is http or https and its origin is one the entries name. An entry
// "scheme://host[:port]" names that one origin; a bare "host[:port]" names it for http and for
// https. An entry without a port means the scheme's default port (80, 443). An entry with a path,
// a query or user info names nothing.
bool IsUrlFromOrigins(const std::string& url, const std::vector<std::string>& entries);

}  // namespace engine
