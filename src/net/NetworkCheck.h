#pragma once

#include "engine/net/Reachability.h"

#include <functional>

namespace game {

// The probe a feature runs before an action that must not start offline: the device's
// reachability, then one GET of the server-time address with a 10-second limit. Any HTTP reply
// counts as online.
class NetworkCheck {
public:
    static constexpr double PROBE_SECONDS = 10;

    // networkAction (may be null) gets true when online; showLoading raises the loading spinner
    // while the probe runs, unless one is up already.
    static void CheckConnectivity(std::function<void(bool)> networkAction, bool showLoading);
    // The probe itself; isLoaderStarted: this probe raised the spinner and removes it.
    static void CheckNetwork(std::function<void(bool)> networkAction, bool isLoaderStarted);

    // What the device reports; the platform (or a test) sets it.
    static engine::Reachability& DeviceReachability();
};

}  // namespace game
