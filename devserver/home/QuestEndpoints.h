#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace devserver {

class DevServer;

// Quests and achievements with tiers, one set per account, remembering what was claimed.
void InstallQuestEndpoints(DevServer& server);

// Adds spins to the account's spin-wheel badge: a tier is reached once its count of spins is made.
void CountSpins(nlohmann::ordered_json& state, const std::string& userId, int spins);

// Marks every badge tier the account has reached as claimed, as a player who has long played
// would have it.
void ClaimReachedBadges(nlohmann::ordered_json& state, const std::string& userId);

}  // namespace devserver
