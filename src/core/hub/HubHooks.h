#pragma once

#include <functional>
#include <string>

namespace game {

// What the hub asks of collaborators that register themselves with it: the social sign-in
// and the deep-link router. Each fills its entry as it starts; an empty entry is skipped.
struct HubHooks {
    // SocialNetworkingManager::Logout.
    std::function<void()> SocialLogout;
    // DeepLinkManager::LoadPayLoadData: routes a payload and tells the hub's
    // deepLinkManager.deeplinkAction, when set, whether a screen opened.
    std::function<void(const std::string& json)> LoadPayLoadData;
};

}  // namespace game
