#include "src/base/MainThreadQueue.h"

#include "engine/core/World.h"

#include <utility>

namespace game {

std::mutex& MainThreadQueue::Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::function<void()>>& MainThreadQueue::Actions() {
    static std::vector<std::function<void()>> actions;
    return actions;
}

void MainThreadQueue::Enqueue(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(Mutex());
    Actions().push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    for (;;) {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(Mutex());
            batch.swap(Actions());
        }
        if (batch.empty()) return;
        // Run outside the lock: an action may post again, and that one runs in this drain.
        for (auto& action : batch) action();
    }
}

void MainThreadQueue::Clear() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(Mutex());
        dropped.swap(Actions());
    }
    // Destroyed outside the lock: an action's captures may post again when they go.
}

std::size_t MainThreadQueue::Count() {
    std::lock_guard lock(Mutex());
    return Actions().size();
}

engine::Subscription MainThreadQueue::Attach(engine::World& world) {
    return world.AddFrameHook(engine::FramePhase::EarlyUpdate, [] { Drain(); });
}

}  // namespace game
