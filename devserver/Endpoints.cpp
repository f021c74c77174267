#include "devserver/Endpoints.h"

#include "devserver/DevServer.h"

namespace devserver {

// Each feature adds one call here to the Install function of its own endpoints file.
void InstallEndpoints([[maybe_unused]] DevServer& server) {}

}  // namespace devserver
