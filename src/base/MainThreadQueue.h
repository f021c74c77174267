#pragma once

#include "engine/core/Event.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {
class World;
}

namespace game {

// The main-thread action queue: any thread posts an action, the main thread runs the posted
// actions once a frame, in the order posted, those posted while it drains included.
class MainThreadQueue {
public:
    // Thread-safe.
    static void Enqueue(std::function<void()> action);
    // Main thread: runs actions until the queue is empty.
    static void Drain();
    // Drops every waiting action without running it.
    static void Clear();
    static std::size_t Count();

    // Drains once a frame, early in the frame, while the subscription is held.
    [[nodiscard]] static engine::Subscription Attach(engine::World& world);

private:
    static std::mutex& Mutex();
    static std::vector<std::function<void()>>& Actions();
};

}  // namespace game
