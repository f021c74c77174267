#pragma once

#include "src/contest/records/ContestRecords.h"
#include "src/contest/records/ContestTeamBody.h"

#include <nlohmann/json.hpp>

#include <string>

namespace game::JoinEvents {

// "PlayersPositions": the player of every slot, empty for an empty one.
nlohmann::ordered_json PlayersPositions(const CreateTeamBody& team);
// "ContestCaptain": the first captain slot from defense on; only "ContestId" without one.
nlohmann::ordered_json ContestCaptain(const CreateTeamBody& team);
// "JoinContest" with status "Joined" or "Cancel".
nlohmann::ordered_json JoinContest(const ContestData& contest, bool isVIP, const std::string& status);

}  // namespace game::JoinEvents
