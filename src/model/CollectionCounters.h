#pragma once

#include "src/model/Reward.h"
#include "src/model/NewCollection.h"
#include "src/model/UnlockedGroups.h"
#include "src/base/JsonRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The user's progress in one group.
struct GroupCounter {
    std::string _id;
    int cnt = 0;  // cards of the group the user owns
    std::string group_id;
    std::string collection_id;
    int is_claimed = 0;  // 1: a reward of the group has been claimed
    int is_enabled = 0;  // 1: a reward of the group can be claimed now
    std::vector<std::string> rule_ids;
    std::vector<std::string> com_rule_ids;
};

JSON_RECORD(GroupCounter, _id, cnt, group_id, collection_id, is_claimed, is_enabled, rule_ids, com_rule_ids)

struct CollectionCounter {
    std::string _id;
    int cnt = 0;
    std::string collection_id;
};

JSON_RECORD(CollectionCounter, _id, cnt, collection_id)

struct CollectionCounterData {
    std::vector<CollectionCounter> collection_counters;
    std::vector<GroupCounter> group_counters;
};

JSON_RECORD(CollectionCounterData, collection_counters, group_counters)

struct CollectionCounterResponse : CollectionReplyEnvelope {
    CollectionCounterData data;
};

JSON_RECORD(CollectionCounterResponse, status, message, timestamp, ts, data)

// The reply of a group's completion report.
struct CollectionReward : CollectionReplyEnvelope {
    Reward reward;
};

JSON_RECORD(CollectionReward, status, message, timestamp, ts, reward)

// The reply of a reward claim; data is not read.
struct CollectionRewardsRulesResponse : CollectionReplyEnvelope {
    std::string data;
};

JSON_RECORD(CollectionRewardsRulesResponse, status, message, timestamp, ts, data)

struct UnlockAttributes {
    std::vector<std::string> groups;   // the groups to unlock
    std::vector<std::string> coll_id;  // their collections
};

JSON_RECORD(UnlockAttributes, groups, coll_id)

// The body of the unlock request.
struct Unlockbody {
    UnlockAttributes attributes;
};

JSON_RECORD(Unlockbody, attributes)

// A locked group and the completion that opens it; declared, no operation reads it.
struct LockedSubCollection {
    std::string _id;
    std::string group_name;
    int unlck_pct = 0;
};

JSON_RECORD(LockedSubCollection, _id, group_name, unlck_pct)

struct LockedSubCollectionResponse : CollectionReplyEnvelope {
    LockedSubCollection data;
};

JSON_RECORD(LockedSubCollectionResponse, status, message, timestamp, ts, data)

struct UnlockedGroupsObject {
    std::vector<UnlockedGroups> unlockedGroups;
};

JSON_RECORD(UnlockedGroupsObject, unlockedGroups)

}  // namespace game
