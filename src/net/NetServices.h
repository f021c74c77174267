#pragma once

#include "engine/core/GameObject.h"

#include <functional>

namespace game {

// What the REST client asks of the hub. The hub fills these as it starts;
// a missing one falls back as noted.
struct NetServices {
    // GameManager::Logout. Without it, the stored login is forgotten (token file and cache).
    static inline std::function<void()> Logout;
    // GameManager's loading spinner; without them no spinner is shown.
    static inline std::function<bool()> IsLoaderIsRunning;
    static inline std::function<void(engine::GameObject& parent)> StartLoadingSpinner;
    static inline std::function<void()> StopLoadingSpinner;

    // Drops every hook (tests, a new run).
    static void Reset() {
        Logout = nullptr;
        IsLoaderIsRunning = nullptr;
        StartLoadingSpinner = nullptr;
        StopLoadingSpinner = nullptr;
    }
};

}  // namespace game
