#pragma once

#include "devserver/DevServer.h"

#include <nlohmann/json.hpp>

#include <string>

namespace devserver {

// One line of a Mosquitto password file for the user: PBKDF2-SHA512 with a fresh salt, as the
// broker's own tool writes it ("user:$7$101$salt$hash").
std::string BrokerPasswordLine(const std::string& user, const std::string& password);

// The user's chat broker password, made on first asking. A new one is added to the broker's
// password file (rewritten whole, atomically), and the broker is told to read it again (SIGHUP).
// Empty when no password file is set: the broker then needs no per-user login.
std::string ChatPasswordFor(const DevServerOptions& options, nlohmann::ordered_json& state, const std::string& userId);

}  // namespace devserver
