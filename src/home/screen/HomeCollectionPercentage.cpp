/*
 * Sums the cards of an album and the cards owned in it, then turns the two sums into a percentage
 * text. Count joins collections to groups and groups to counters by id with plain nested searches.
 */
#include "src/home/screen/HomeCollectionPercentage.h"

#include <algorithm>
#include <cmath>

namespace game {

HomeCollectionPercentage HomeCollectionPercentage::Count(const std::string& albumName,
                                                         const std::vector<NewCollection>& collections,
                                                         const std::vector<NewGroup>& groups,
                                                         const std::vector<GroupCounter>& counters) {
    HomeCollectionPercentage result;
    for (const NewCollection& collection : collections) {
        if (collection.album_name != albumName) continue;
        result.totalCount += collection.no_of_cards;
        for (const NewGroup& group : groups) {
            if (group.collection_id != collection._id) continue;
            const auto counter = std::find_if(counters.begin(), counters.end(),
                                              [&](const GroupCounter& c) { return c.group_id == group._id; });
            // A group without a counter adds nothing owned, while its collection's size still
            // counts in the total.
            if (counter != counters.end()) result.haveCount += counter->cnt;
        }
    }
    return result;
}

std::string HomeCollectionPercentage::Text() const {
    if (totalCount <= 0) return "0%";
    const double share = static_cast<double>(haveCount) / static_cast<double>(totalCount);
    int shown = static_cast<int>(std::floor(share * 100));
    // 1 of 300 is 0.33 % and would show as 0, so it is raised to 1; 299 of 300 stays at 99.
    if (shown == 0 && haveCount > 0) shown = 1;
    return std::to_string(shown) + "%";
}

}  // namespace game
