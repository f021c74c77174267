#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The host an http or https address connects to, lower case and without brackets, as libcurl
// reads it (user info and port left out); nothing for another scheme or an address that is none.
std::optional<std::string> UrlHost(const std::string& url);

// Whether url is http or https and its host is one of hosts (compared without case).
bool IsUrlOnHosts(const std::string& url, const std::vector<std::string>& hosts);

}  // namespace engine
