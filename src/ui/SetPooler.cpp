/*
 * Keeps the items now handed out in Collection: Dequeue adds an item unless it is listed already,
 * Enqueue drops it after the base pooler has taken it, and EnqueueAll returns those still out.
 */
#include "src/ui/SetPooler.h"

#include <algorithm>

namespace game {

void SetPooler::Enqueue(Poolable* item) {
    BasePooler::Enqueue(item);
    auto it = std::find_if(Collection.begin(), Collection.end(),
                           [item](const engine::Ref<Poolable>& p) { return p.get() == item; });
    if (it != Collection.end()) Collection.erase(it);
}

Poolable* SetPooler::Dequeue() {
    Poolable* item = BasePooler::Dequeue();
    if (!item) return nullptr;
    const bool known = std::any_of(Collection.begin(), Collection.end(),
                                   [item](const engine::Ref<Poolable>& p) { return p.get() == item; });
    if (!known) Collection.emplace_back(item);
    return item;
}

void SetPooler::EnqueueAll() {
    // Walks a copy, so the loop stays valid even if Collection changes meanwhile.
    const auto items = Collection;
    for (const auto& item : items) BasePooler::Enqueue(item.get());
    Collection.clear();
}

}  // namespace game
