#pragma once

namespace devserver {

class DevServer;

// The home screen's deal: none on offer, so the home shows its promotion banners.
void InstallDealEndpoints(DevServer& server);

}  // namespace devserver
