/*
 * Transfers group counts between lists, matching by id through a temporary hash map instead of a
 * nested search.
 */
#include "src/collection/album/GroupCounterMerge.h"

#include <string_view>
#include <unordered_map>

namespace game {

void MergeGroupCounters(std::vector<NewGroup>& groups, const std::vector<GroupCounter>& counters) {
    std::unordered_map<std::string_view, int> counts;
    counts.reserve(counters.size());
    // The first positive count of an id wins: 0, 3, 5 for g1 give 3. Groups without one keep their
    // count.
    for (const GroupCounter& counter : counters)
        if (counter.cnt > 0) counts.try_emplace(counter.group_id, counter.cnt);
    for (NewGroup& group : groups)
        if (const auto it = counts.find(group._id); it != counts.end()) group.user_group_count = it->second;
}

void CopyGroupCounts(std::vector<NewGroup>& tree, const std::vector<NewGroup>& shown) {
    std::unordered_map<std::string_view, int> counts;
    counts.reserve(shown.size());
    // Here zeros are copied too, and the last entry of a repeated id wins.
    for (const NewGroup& group : shown) counts.insert_or_assign(group._id, group.user_group_count);
    for (NewGroup& shared : tree)
        if (const auto it = counts.find(shared._id); it != counts.end()) shared.user_group_count = it->second;
}

}  // namespace game
