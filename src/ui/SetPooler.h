#pragma once

#include "src/ui/BasePooler.h"

#include <vector>

namespace game {

// Tracks what it hands out as a set, in no particular order.
class SetPooler : public BasePooler {
public:
    SetPooler() = default;
    SetPooler(const SetPooler& other) : BasePooler(other) {}

    void Enqueue(Poolable* item) override;
    Poolable* Dequeue() override;
    void EnqueueAll() override;

    // Each instance once; a vector, since a set of references would not notice a destroyed one.
    std::vector<engine::Ref<Poolable>> Collection;
};

}  // namespace game
