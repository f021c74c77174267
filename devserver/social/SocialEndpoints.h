#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace devserver {

class DevServer;

// The follow graph: 400 sample users, some following the viewer, some followed by them, a few
// blocked; follows and blocks are remembered in the state. Lists page as the servers do: all
// users by a time cursor, the others by page number.
void InstallSocialEndpoints(DevServer& server);

// A sample user ("p001" .. "p400") as others see them: user id, nick name and picture.
std::optional<nlohmann::ordered_json> SampleSocialUser(const std::string& userId);

}  // namespace devserver
