#pragma once

namespace devserver {

class DevServer;

// Registers the endpoints that need code (remembered state, computed replies) on the server;
// the rest are files in the data folder.
void InstallEndpoints(DevServer& server);

}  // namespace devserver
