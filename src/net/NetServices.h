#pragma once

#include "engine/core/GameObject.h"

#include <functional>
#include <string>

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
    // The navigation's alert queue, filled by it when it wakes: an Information dialog with one
    // "OK" button. Without it the alert is logged and dropped.
    static inline std::function<void(const std::string& title, const std::string& message,
                                     std::function<void(bool)> tapped)>
        ShowInformationAlert;
    // Where a spinner goes while the network is probed: the alert canvas, else the top canvas.
    static inline std::function<engine::GameObject*()> SpinnerParent;

    // Drops every hook (tests, a new run).
    static void Reset() {
        Logout = nullptr;
        IsLoaderIsRunning = nullptr;
        StartLoadingSpinner = nullptr;
        StopLoadingSpinner = nullptr;
        ShowInformationAlert = nullptr;
        SpinnerParent = nullptr;
    }
};

}  // namespace game
