#pragma once

#include <functional>

namespace game {

// A count of items and a factory that gives item i when it is asked for. The own grids
// make item i the owner's list element i itself, so it is asked for on every access: a
// reference kept across an append to that list could dangle.
template <typename T>
class LazyItemList {
public:
    LazyItemList() = default;
    LazyItemList(int count, std::function<T*(int index)> createNewModel)
        : Count(count), CreateNewModel(std::move(createNewModel)) {}

    // Null outside 0..Count-1 or without a factory.
    T* GetOrCreate(int index) const {
        if (index < 0 || index >= Count || !CreateNewModel) return nullptr;
        return CreateNewModel(index);
    }

    int Count = 0;
    // Null when the item cannot be had (the owner and its list are gone).
    std::function<T*(int index)> CreateNewModel;
};

}  // namespace game
