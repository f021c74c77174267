/*
 * Keeps a list of the items handed out on top of the base pooler's store. Dequeue appends, and
 * Enqueue removes and shifts later items down by one, so an index holds only until an earlier item
 * is returned.
 */
#include "src/ui/IndexedPooler.h"

namespace game {

Poolable* IndexedPooler::GetItem(int index) const {
    if (index < 0 || index >= static_cast<int>(Collection.size())) return nullptr;
    return Collection[static_cast<size_t>(index)].get();
}

void IndexedPooler::EnqueueByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(Collection.size())) return;
    Enqueue(Collection[static_cast<size_t>(index)].get());
}

void IndexedPooler::Enqueue(Poolable* item) {
    BasePooler::Enqueue(item);
    for (size_t i = 0; i < Collection.size(); ++i) {
        if (Collection[i].get() != item) continue;
        // The hook is copied first, so it may replace or clear the member while it runs.
        if (auto hook = willEnqueueAtIndex) hook(item, static_cast<int>(i));
        // Looked up again: the hook may have changed the list.
        for (size_t j = 0; j < Collection.size(); ++j)
            if (Collection[j].get() == item) {
                Collection.erase(Collection.begin() + static_cast<std::ptrdiff_t>(j));
                break;
            }
        return;
    }
}

Poolable* IndexedPooler::Dequeue() {
    Poolable* item = BasePooler::Dequeue();
    Collection.emplace_back(item);
    if (auto hook = didDequeueAtIndex) hook(item, static_cast<int>(Collection.size()) - 1);
    return item;
}

void IndexedPooler::EnqueueAll() {
    // Back to front, so removals do not shift the items still to come; the size is checked again
    // because hooks may shrink the list.
    for (int i = static_cast<int>(Collection.size()) - 1; i >= 0; --i)
        if (i < static_cast<int>(Collection.size())) EnqueueByIndex(i);
}

}  // namespace game
