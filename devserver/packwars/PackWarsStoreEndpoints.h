#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>

namespace devserver {

class DevServer;

// Battle packs on sale and owned, the free battle pack, the user's battle counters and the
// pack-wars leaderboard, from data/packwars/battle-packs.json.
// The battle packs on sale, for the coin purchase.
nlohmann::ordered_json BattlePacksOnSale(const std::filesystem::path& dataDir);

void InstallPackWarsStoreEndpoints(DevServer& server);

}  // namespace devserver
