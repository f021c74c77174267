#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace devserver {

class DevServer;

// Quests and achievements with tiers, one set per account, remembering what was claimed.
void InstallQuestEndpoints(DevServer& server);

// Marks every badge tier the account has reached as claimed, as a player who has long played
// would have it.
void ClaimReachedBadges(nlohmann::ordered_json& state, const std::string& userId);

}  // namespace devserver
