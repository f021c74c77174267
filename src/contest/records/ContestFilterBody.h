/*
 * Defines the JSON body that asks for the cards eligible for a contest position, with paging,
 * sorting and filter values nested in one attributes object.
 */
#pragma once

#include "src/base/JsonRecord.h"

#include <string>
#include <vector>

namespace game {

// The eligible-cards request; every key is always written.
struct ContestFilterBodyAttributes {
    int level = 0;
    std::string keyword;
    std::vector<std::string> albumNames;
    std::vector<std::string> teams;
    std::string collections;
    std::vector<std::string> collectionIds;
    std::vector<std::string> groups;
    int sortBy = 0;
    int sortOrder = 1;
    bool is_featured = false;
    bool is_L_N = true;
    int usr_crds_cnt = 0;
    std::string contest_id;
    std::string team_position;  // the slot key of the position
    int page = 0;
    int limit = 0;
    std::string team_id;
    int remaining_multiplier = 0;
};

// Member names double as JSON keys, so renaming a field changes the request. A new field needs an
// entry here as well as in the struct.
JSON_RECORD(ContestFilterBodyAttributes, level, keyword, albumNames, teams, collections, collectionIds, groups, sortBy,
            sortOrder, is_featured, is_L_N, usr_crds_cnt, contest_id, team_position, page, limit, team_id,
            remaining_multiplier)

struct ContestFilterBody {
    // The wrapper puts every filter one level down, under the "attributes" key.
    ContestFilterBodyAttributes attributes;
};

JSON_RECORD(ContestFilterBody, attributes)

}  // namespace game
