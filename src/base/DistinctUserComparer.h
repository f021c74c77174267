#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace game {

// Trade-match rows are the same user when their u_id texts are equal (exact, case-sensitive).
// Serves as both hash and equality of an unordered container.
struct DistinctUserComparer {
    template <typename UserRow>
    bool operator()(const UserRow& x, const UserRow& y) const {
        return x.u_id == y.u_id;
    }
    template <typename UserRow>
    std::size_t operator()(const UserRow& row) const {
        return std::hash<std::string>{}(row.u_id);
    }
};

}  // namespace game
