#pragma once

namespace devserver {

class DevServer;

// The store's catalogue from data/store/catalogue.json: brands, packs and boxes per brand
// (VIP ones apart), coin bundles, deals and their counts, the user's unopened packs, with
// drawn pictures for every item.
void InstallStoreEndpoints(DevServer& server);

}  // namespace devserver
