#pragma once

namespace devserver {

class DevServer;

// The advert balances of the bearer's account: what the advert services credit (offer wall
// and rewarded video) and the claim that turns both into coins, once.
void InstallAdvertEndpoints(DevServer& server);

}  // namespace devserver
