#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace devserver {

// The sample album: three seasons of three collections, four sub-collections (groups) each and
// twelve cards a group (432 designs over the league's teams and many positions, base cards,
// limited and unlimited inserts), and the copies the signed-in user owns of them.
struct CollectionCatalogue {
    static constexpr int TREE_TIMESTAMP = 1700000000;

    static const CollectionCatalogue& Instance();

    nlohmann::ordered_json albums;       // Album records, oldest first
    nlohmann::ordered_json collections;  // NewCollection records
    nlohmann::ordered_json groups;       // NewGroup records
    nlohmann::ordered_json cards;        // one Card record per design, card_meta_id "m<n>"
    // How many copies the user owns of each design (0: none), by position in cards.
    std::vector<int> owned;
};

}  // namespace devserver
