#pragma once

#include "engine/core/World.h"

#include <memory>
#include <vector>

namespace engine::detail {

// One T for each live world, made on first use. A world's T goes once that world is gone
// (its frame hooks die with it).
template <typename T>
class PerWorld {
public:
    T& Get() {
        World& world = World::Current();
        for (auto& entry : _entries)
            if (entry.worldId == world.Id()) return *entry.item;
        std::erase_if(_entries, [](const Entry& e) { return !e.alive; });
        Entry entry;
        entry.worldId = world.Id();
        entry.alive = world.AddFrameHook(FramePhase::EndOfFrame, [] {});
        entry.item = std::make_unique<T>(world);
        _entries.push_back(std::move(entry));
        return *_entries.back().item;
    }

private:
    struct Entry {
        unsigned long long worldId = 0;
        Subscription alive;
        std::unique_ptr<T> item;
    };
    std::vector<Entry> _entries;
};

// The current world's T, made on first use: the body of a per-world T::Current().
template <typename T>
T& CurrentOf() {
    static PerWorld<T> all;
    return all.Get();
}

}  // namespace engine::detail
