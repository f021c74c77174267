#pragma once

#include "src/ui/BasePooler.h"

#include <functional>
#include <vector>

namespace game {

// Tracks what it hands out by position, in the order taken.
class IndexedPooler : public BasePooler {
public:
    using IndexHook = std::function<void(Poolable* item, int index)>;

    IndexedPooler() = default;
    IndexedPooler(const IndexedPooler& other) : BasePooler(other) {}

    // Out of range: null.
    Poolable* GetItem(int index) const;
    template <typename C>
    C* GetScript(int index) const {
        Poolable* item = GetItem(index);
        return item ? item->GetComponent<C>() : nullptr;
    }
    // Gives back element index; out of range: nothing.
    void EnqueueByIndex(int index);

    void Enqueue(Poolable* item) override;
    Poolable* Dequeue() override;
    void EnqueueAll() override;

    std::vector<engine::Ref<Poolable>> Collection;
    IndexHook willEnqueueAtIndex;  // after the store took the item back, before it leaves the list
    IndexHook didDequeueAtIndex;
};

}  // namespace game
