#pragma once

#include "src/model/CollectionCounters.h"
#include "src/model/NewCollection.h"

#include <string>
#include <vector>

namespace game {

// The completion of the newest album as the home header shows it.
struct HomeCollectionPercentage {
    int haveCount = 0;
    int totalCount = 0;

    // Counts the album's cards from zero: the collections' sizes, and the owned cards of their
    // sub-collections by the first counter of each.
    static HomeCollectionPercentage Count(const std::string& albumName, const std::vector<NewCollection>& collections,
                                          const std::vector<NewGroup>& groups, const std::vector<GroupCounter>& counters);
    // Whole per cent, rounded down; 1 when something is owned but less than 1 %; "0%" without cards.
    std::string Text() const;
};

}  // namespace game
