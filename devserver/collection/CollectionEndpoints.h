#pragma once

namespace devserver {

class DevServer;

// The album, collection, card-list, wish-list, vault and showcase endpoints over the sample
// catalogue, with the user's wish list, vault and showcase remembered in the state.
void InstallCollectionEndpoints(DevServer& server);

}  // namespace devserver
