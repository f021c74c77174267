#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <unordered_set>
#include <vector>

namespace game {

// A hash set's elements as a new sorted list.
class SetExtensions {
public:
    template <typename T, typename Hash, typename Eq, typename Alloc>
    static std::vector<T> ToSortedList(const std::unordered_set<T, Hash, Eq, Alloc>& set) {
        return ToSortedList(set, std::less<T>{});
    }

    // Compare is a strict "less than": a comparer object or a comparison function.
    template <typename T, typename Hash, typename Eq, typename Alloc, typename Compare>
    static std::vector<T> ToSortedList(const std::unordered_set<T, Hash, Eq, Alloc>& set, Compare compare) {
        std::vector<T> list(set.begin(), set.end());
        std::sort(list.begin(), list.end(), compare);
        return list;
    }

    // Sorts only count elements from index; a range past the end is cut at the end.
    template <typename T, typename Hash, typename Eq, typename Alloc, typename Compare>
    static std::vector<T> ToSortedList(const std::unordered_set<T, Hash, Eq, Alloc>& set, int index, int count,
                                       Compare compare) {
        std::vector<T> list(set.begin(), set.end());
        const auto size = static_cast<long long>(list.size());
        const long long first = std::clamp<long long>(index, 0, size);
        const long long last = std::clamp<long long>(first + std::max(count, 0), first, size);
        std::sort(list.begin() + first, list.begin() + last, compare);
        return list;
    }
};

}  // namespace game
