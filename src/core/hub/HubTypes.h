#pragma once

#include <functional>

namespace game {

// The deep-link router's launch state, as the hub keeps it.
struct DeepLinkState {
    // Set once the start-up has decided where the user goes; from then on payloads are
    // routed as they arrive.
    bool IsInitialized = false;
    // Told whether routing the launch payload opened a screen; usually empty.
    std::function<void(bool)> deeplinkAction;
};

}  // namespace game
