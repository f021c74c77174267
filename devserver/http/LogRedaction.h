#pragma once

#include <string>
#include <string_view>

namespace devserver {

// What a redacted value reads.
constexpr const char* REDACTED = "[redacted]";

// True for header and JSON key names that carry secrets (tokens, passwords, salts, keys, the app
// id), compared without regard to case.
bool IsSecretName(std::string_view name);

// The body with the values of secret keys redacted when it is JSON; any other body as it is.
std::string RedactBody(const std::string& body);

}  // namespace devserver
