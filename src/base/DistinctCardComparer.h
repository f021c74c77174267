#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace game {

// Card records are the same catalogue card when their card_meta_id texts are equal (exact,
// case-sensitive). Serves as both hash and equality of an unordered container:
// std::unordered_set<Card, DistinctCardComparer, DistinctCardComparer>.
struct DistinctCardComparer {
    template <typename CardRecord>
    bool operator()(const CardRecord& x, const CardRecord& y) const {
        return x.card_meta_id == y.card_meta_id;
    }
    template <typename CardRecord>
    std::size_t operator()(const CardRecord& card) const {
        return std::hash<std::string>{}(card.card_meta_id);
    }
};

}  // namespace game
