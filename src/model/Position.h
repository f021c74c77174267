#pragma once

#include "src/base/JsonRecord.h"

#include <string>

namespace game {

// A contest-team slot; its numbers arrive as texts. An empty card_id is an empty slot. The
// contest team builder and the card tile read it.
struct Position {
    std::string card_id;
    std::string card_meta_id;
    std::string player_position;
    std::string player_global_id;
    std::string thumb_image_url;
    int team_id = 0;
    int multiplier = 0;
    bool captain = false;
    std::string player_name;
    std::string speed;
    std::string skill;
    std::string power;
    std::string power_rank;
    std::string strength;
    std::string hands;
    std::string team_name;
    std::string card_serial_number;
    std::string card_limit;
    std::string image_url;
    std::string collection_id;
    std::string group_id;
    std::string player_first_name;
    std::string player_last_name;
    std::string added_on;  // a 64-bit integer
    std::string card_name;
    bool locked = false;
};

JSON_RECORD(Position, card_id, card_meta_id, player_position, player_global_id, thumb_image_url, team_id, multiplier,
            captain, player_name, speed, skill, power, power_rank, strength, hands, team_name, card_serial_number,
            card_limit, image_url, collection_id, group_id, player_first_name, player_last_name, added_on, card_name, locked)

}  // namespace game
