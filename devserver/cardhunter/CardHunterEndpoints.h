#pragma once

namespace devserver {

class DevServer;

// Card hunter with state per account: settings, venues and instant cards drawn around any
// position, the lock of a venue's card, the cover counts, the covers store, the free-covers
// claim every ten minutes and cover purchases paid from the coins.
void InstallCardHunterEndpoints(DevServer& server);

}  // namespace devserver
