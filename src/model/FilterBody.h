#pragma once

#include "src/base/JsonRecord.h"

#include <string>
#include <vector>

namespace game {

// The attributes of a card-list, trade-list or auction-list query; every key always goes out,
// in this order.
struct FilterBodyAttributes {
    int level = 0;
    std::string keyword;
    std::vector<std::string> albumNames;
    std::vector<std::string> teams;
    std::string collections;  // one collection id at most
    std::vector<std::string> collectionIds;
    std::vector<std::string> groups;
    std::vector<std::string> positions;
    int sortBy = 0;
    int sortOrder = 1;  // 1 descending, 2 ascending
    bool is_featured = false;
    bool is_L_N = true;
    int filter_card_type = 0;
    int usr_crds_cnt = 0;
    std::vector<std::string> lock_type;
    std::string src_typ;
    int filterBy = 0;
    bool safe_cards = true;
};

JSON_RECORD(FilterBodyAttributes, level, keyword, albumNames, teams, collections, collectionIds, groups, positions,
            sortBy, sortOrder, is_featured, is_L_N, filter_card_type, usr_crds_cnt, lock_type, src_typ, filterBy,
            safe_cards)

struct FilterBody {
    // The sort value of the "DUPLICATES" row, which the user-card lists send with filterBy 1.
    static constexpr int DUPLICATES_SORT = 4;

    FilterBodyAttributes attributes;
};

JSON_RECORD(FilterBody, attributes)

// The attributes of the catalogue-card query.
struct CardAttributes {
    std::string keyword;
    std::vector<std::string> teams;
    std::vector<std::string> collections;
    std::vector<std::string> groups;
    std::vector<std::string> positions;
    int sortBy = 0;
    int sortOrder = 0;
    int usr_crds_cnt = 0;
};

JSON_RECORD(CardAttributes, keyword, teams, collections, groups, positions, sortBy, sortOrder, usr_crds_cnt)

struct CardBody {
    CardAttributes attributes;
};

JSON_RECORD(CardBody, attributes)

}  // namespace game
