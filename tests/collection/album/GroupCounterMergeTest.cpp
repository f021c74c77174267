#include "src/collection/album/GroupCounterMerge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

NewGroup Group(std::string id, int count) {
    NewGroup group;
    group._id = std::move(id);
    group.user_group_count = count;
    return group;
}

GroupCounter Counter(std::string groupId, int cnt) {
    GroupCounter counter;
    counter.group_id = std::move(groupId);
    counter.cnt = cnt;
    return counter;
}

std::vector<int> Counts(const std::vector<NewGroup>& groups) {
    std::vector<int> counts;
    for (const NewGroup& group : groups) counts.push_back(group.user_group_count);
    return counts;
}

// The rule the screen has always kept: the first positive counter of a group sets its count,
// zero or negative counters and counters of other groups leave it alone.
TEST(GroupCounterMergeTest, TheFirstPositiveCounterOfAGroupSetsItsCount) {
    std::vector<NewGroup> groups = {Group("a", 7), Group("b", 7), Group("c", 7), Group("d", 7), Group("a", 1)};
    const std::vector<GroupCounter> counters = {Counter("b", 0), Counter("b", 4), Counter("b", 9), Counter("c", -2),
                                                Counter("a", 3), Counter("x", 5)};
    MergeGroupCounters(groups, counters);
    EXPECT_EQ(Counts(groups), (std::vector<int>{3, 4, 7, 7, 3}));
}

TEST(GroupCounterMergeTest, TheTreeTakesTheLastShownCountOfEachId) {
    std::vector<NewGroup> tree = {Group("a", 0), Group("b", 0), Group("z", 6), Group("a", 2)};
    const std::vector<NewGroup> shown = {Group("a", 3), Group("b", 4), Group("a", 5)};
    CopyGroupCounts(tree, shown);
    EXPECT_EQ(Counts(tree), (std::vector<int>{5, 4, 6, 5}));
}

}  // namespace
}  // namespace game
