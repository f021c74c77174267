#pragma once

#include "src/base/JsonRecord.h"
#include "src/contest/records/ContestRecords.h"
#include "src/model/Position.h"

#include <string>

namespace game {

// A contest team as sent to the server; no "attributes" envelope. An empty card_id is an
// empty slot.
struct CreateTeamBody {
    std::string season_id;
    std::string contest_id;
    std::string user_id;
    std::string user_nick_name;
    std::string user_image_url;
    bool vip = false;
    Position quarter_back;
    Position running_back1;
    Position running_back2;
    Position wide_receiver1;
    Position wide_receiver2;
    Position tight_end;
    Position kicker;
    Position flex;
    Position defense;
};

JSON_RECORD(CreateTeamBody, season_id, contest_id, user_id, user_nick_name, user_image_url, vip, quarter_back,
            running_back1, running_back2, wide_receiver1, wide_receiver2, tight_end, kicker, flex, defense)

// A stored team as the server returns it.
struct TeamBody : CreateTeamBody {
    std::string team_id;
    int team_number = 0;
};

JSON_RECORD(TeamBody, season_id, contest_id, user_id, user_nick_name, user_image_url, vip, quarter_back,
            running_back1, running_back2, wide_receiver1, wide_receiver2, tight_end, kicker, flex, defense, team_id,
            team_number)

struct ContestTeamDetail {
    TeamBody team;
    CardPoints points;
};

JSON_RECORD(ContestTeamDetail, team, points)

// The JSON text of a create (no teamId) or an update: empty slots' keys dropped, "team_id"
// added for an update.
std::string ContestTeamJson(const CreateTeamBody& body, const std::string* teamId);

}  // namespace game
