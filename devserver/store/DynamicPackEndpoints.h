#pragma once

namespace devserver {

class DevServer;

// The opening of the dynamic packs the VIP tab and the owned-pack list open.
void InstallDynamicPackEndpoints(DevServer& server);

}  // namespace devserver
