#pragma once

#include "src/model/Reward.h"
#include "src/base/JsonRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// One collection of the cached tree.
struct NewCollection {
    std::string _id;
    std::string collection_name;  // "wishList" and "allCards" mark the shortcut tiles
    int order_of_listing = 0;
    std::string abs_collection_image_url;
    int no_of_cards = 0;
    int collection_count = 0;
    int collection_total_count = 0;
    std::string album_id;
    std::string album_name;
};

JSON_RECORD(NewCollection, _id, collection_name, order_of_listing, abs_collection_image_url, no_of_cards,
            collection_count, collection_total_count, album_id, album_name)

// A reward line of a group's rule.
struct CollectionRewards : Reward {
    std::optional<std::string> desc;  // replaces the generated title when sent, an empty one too
    std::string image_url;
};

JSON_RECORD(CollectionRewards, value, type, count, meta_id, desc, image_url)

// A completion reward rule of a group.
struct CollectionRewardsRules {
    std::string rule_id;
    std::string rule_desc;
    std::string rule_desc2;
    std::vector<CollectionRewards> rewards;
    int is_expires = 0;
    int expires_at = 0;  // server epoch seconds
    int reward_on_end_date = 0;
    int is_claimed = 0;
    int is_enabled = 0;
    std::vector<std::string> card_ids;
};

JSON_RECORD(CollectionRewardsRules, rule_id, rule_desc, rule_desc2, rewards, is_expires, expires_at,
            reward_on_end_date, is_claimed, is_enabled, card_ids)

// One sub-collection (group) of the cached tree.
struct NewGroup {
    std::string _id;
    std::string group_name;
    std::string collection_id;
    std::string abs_group_image_url;
    int group_cards_count = 0;
    int ord = 0;
    std::vector<std::string> unlck_grps;
    int unlck_pct = 0;
    int is_lcked = 0;  // 1: locked
    int user_group_count = 0;
    int user_group_total_count = 0;
    bool isClaimed = false;
    std::vector<CollectionRewardsRules> rules;
};

JSON_RECORD(NewGroup, _id, group_name, collection_id, abs_group_image_url, group_cards_count, ord, unlck_grps,
            unlck_pct, is_lcked, user_group_count, user_group_total_count, isClaimed, rules)

struct NewCollectionData {
    std::vector<NewCollection> collections;
    std::vector<NewGroup> groups;
};

JSON_RECORD(NewCollectionData, collections, groups)

// The envelope of the album replies that carry both time stamps.
struct CollectionReplyEnvelope {
    int status = 0;
    std::string message;
    int timestamp = 0;  // server seconds
    std::int64_t ts = 0;
};

// The all-collections reply; its timestamp is the tree's age.
struct NewCollectionResponse : CollectionReplyEnvelope {
    NewCollectionData data;
};

JSON_RECORD(NewCollectionResponse, status, message, timestamp, ts, data)

}  // namespace game
