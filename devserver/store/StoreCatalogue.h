#pragma once

#include "devserver/http/DevReply.h"
#include "devserver/http/DevRequest.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace devserver {

class DevServer;

// A purchase with the bearer's coins, {"attributes": {"item_id", "type", "quantity"}}: a
// catalogue pack or box, the coins taken, the packs bought listed for opening.
DevReply BuyWithCoins(const DevRequest& request, nlohmann::ordered_json& state, const std::filesystem::path& dataDir);

// The store's catalogue from data/store/catalogue.json: brands, packs and boxes per brand
// (VIP ones apart), coin bundles, deals and their counts, the user's unopened packs, with
// drawn pictures for every item.
void InstallStoreEndpoints(DevServer& server);

}  // namespace devserver
