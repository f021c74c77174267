#pragma once

#include "src/model/CollectionCounters.h"
#include "src/model/NewCollection.h"

#include <vector>

namespace game {

// Gives each shown group the count of the first positive counter naming it; a group without
// one keeps its count. Linear in groups plus counters.
void MergeGroupCounters(std::vector<NewGroup>& groups, const std::vector<GroupCounter>& counters);

// Copies the shown groups' counts into the cached tree's records of the same id (the last shown
// group of an id wins). Linear in both.
void CopyGroupCounts(std::vector<NewGroup>& tree, const std::vector<NewGroup>& shown);

}  // namespace game
