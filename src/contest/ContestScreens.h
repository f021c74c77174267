#pragma once

#include "src/contest/records/ContestRecords.h"
#include "src/contest/records/ContestTeamBody.h"

#include "engine/core/Object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How one contest screen opens another: each makes the screen from its template and fills it;
// nothing opens while the navigation or the template is missing.
namespace game::ContestScreens {

// The team builder for a new team (no team) or for team; the hub's tabs hide meanwhile.
void OpenBuilder(const ContestData& contest, const std::optional<TeamBody>& team);
// The details of a joined contest on tab 0 (TEAMS), 1 (LEADERBOARD) or 2 (GAMES).
void OpenDetails(const ContestData& contest, int tab);
void OpenGames(const std::vector<ContestGame>& games, const std::string& contestName, std::int64_t serverMs);
// The same once the server time is in (a spinner meanwhile; nothing when it fails or owner went).
void OpenGamesOnServerTime(const engine::Object& owner, const ContestData& contest);
void OpenRewardTiers(const std::vector<CReward>& tiers, const std::string& contestName);
// The chat of a contest: its history and flagged messages, then the panel over the hub.
void OpenChat(const ContestData& contest);

}  // namespace game::ContestScreens
