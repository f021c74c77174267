#pragma once

#include <nlohmann/json.hpp>

namespace devserver {

class DevServer;
struct DevRequest;

// The account of the request's bearer token inside the shared state, null when the token was
// never issued; for handlers that spend what the account holds.
nlohmann::ordered_json* AccountOf(const DevRequest& request, nlohmann::ordered_json& state);
// That account's coin counter (made 0 when it is missing or not a whole number), null without
// an account.
nlohmann::ordered_json* AccountCoins(const DevRequest& request, nlohmann::ordered_json& state);

// Registers the endpoints that need code (remembered state, computed replies) on the server;
// the rest are files in the data folder.
void InstallEndpoints(DevServer& server);

}  // namespace devserver
