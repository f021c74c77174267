/*
 * Sorts the lists of the album tree in place for display; Completion supplies the share by which
 * SortByCompletion ranks groups.
 */
#include "src/model/AlbumOrders.h"

#include <algorithm>
#include <cmath>

namespace game {

void AlbumOrders::SortAlbums(std::vector<Album>& albums) {
    // Labels compare as text, so 2024 comes before 2023, but this matches the order of the years
    // only while they have equally many digits.
    std::stable_sort(albums.begin(), albums.end(),
                     [](const Album& a, const Album& b) { return a.album_name > b.album_name; });
}

void AlbumOrders::SortCollections(std::vector<NewCollection>& collections) {
    std::stable_sort(collections.begin(), collections.end(), [](const NewCollection& a, const NewCollection& b) {
        if (a.order_of_listing != b.order_of_listing) return a.order_of_listing < b.order_of_listing;
        return a.collection_name < b.collection_name;
    });
}

void AlbumOrders::SortGroups(std::vector<NewGroup>& groups) {
    std::stable_sort(groups.begin(), groups.end(), [](const NewGroup& a, const NewGroup& b) {
        if (a.ord != b.ord) return a.ord < b.ord;
        return a.group_name < b.group_name;
    });
}

double AlbumOrders::Completion(const CollectionGroup& group) {
    // Keeps a zero total out of the division below.
    if (group.user_group_total_count <= 0) return 0.0;
    // The cast comes before the division; with integer counts, 3 of 4 would otherwise give 0
    // instead of 0.75.
    const double share = static_cast<double>(group.user_group_count) / group.user_group_total_count;
    return std::isfinite(share) ? share : 0.0;
}

void AlbumOrders::SortByCompletion(std::vector<CollectionGroup>& groups) {
    std::stable_sort(groups.begin(), groups.end(), [](const CollectionGroup& a, const CollectionGroup& b) {
        return Completion(a) > Completion(b);
    });
}

}  // namespace game
