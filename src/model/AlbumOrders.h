#pragma once

#include "src/model/Album.h"
#include "src/model/CollectionLists.h"
#include "src/model/NewCollection.h"

#include <vector>

namespace game {

// The orders in which the album tree is shown. Texts compare by their bytes; every sort is
// stable, so equal rows keep the server's order.
struct AlbumOrders {
    // By album_name, descending: the newest year first.
    static void SortAlbums(std::vector<Album>& albums);
    // By order_of_listing, then collection_name.
    static void SortCollections(std::vector<NewCollection>& collections);
    // By ord, then group_name.
    static void SortGroups(std::vector<NewGroup>& groups);
    // By the share of the group the user owns, descending; a group with no cards counts as 0.
    static void SortByCompletion(std::vector<CollectionGroup>& groups);
    // The owned share of a group, 0 when the group has no cards.
    static double Completion(const CollectionGroup& group);
};

}  // namespace game
