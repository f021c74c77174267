#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>

namespace devserver {

class DevServer;

// Registered players the sample data brings (accounts/sample-players.json: each with its e-mail,
// password and account record), who can log in with that e-mail and password from the start.
void InstallSamplePlayers(DevServer& server);

// Adds the players of the data folder's file to the state's accounts and passwords; an account
// the state already has is kept as it is. Returns how many were added.
int AddSamplePlayers(const std::filesystem::path& dataDir, nlohmann::ordered_json& state);

}  // namespace devserver
