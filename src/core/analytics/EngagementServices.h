#pragma once

#include <functional>
#include <string>

namespace game {

// What the engagement callback asks of the hub. The hub fills these as it starts; while one
// is missing, a campaign action is ignored.
struct EngagementServices {
    // Whether the hub has its deep-link router yet; while unset, the hub counts as having one
    // once it has set SetPayLoadData.
    static inline std::function<bool()> HasDeepLinkManager;
    // GameManager.payLoadData = the payload.
    static inline std::function<void(std::string)> SetPayLoadData;
    // GameManager::GameFinishLoading.
    static inline std::function<void()> GameFinishLoading;

    // Drops every hook (tests, a new run).
    static void Reset() {
        HasDeepLinkManager = nullptr;
        SetPayLoadData = nullptr;
        GameFinishLoading = nullptr;
    }
};

}  // namespace game
