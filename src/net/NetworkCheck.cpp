/*
 * Answers whether the app is online, cheapest test first. CheckConnectivity asks the device and
 * may raise the spinner, then CheckNetwork sends the request and reports through one closure that
 * also takes the spinner down. The flag passed between them records who raised the spinner, so a
 * probe never stops one it did not start.
 */
#include "src/net/NetworkCheck.h"

#include "src/base/AppConfig.h"
#include "src/base/FeatureRegistry.h"
#include "src/net/APIHandler.h"
#include "src/net/RequestSpinner.h"
#include "src/net/SpinnerPlace.h"

#include "engine/core/GameObject.h"

#include <utility>

namespace game {

namespace {

engine::GameObject* SpinnerParent() {
    const SpinnerPlace* place = Offered<SpinnerPlace>();
    return place ? place->SpinnerParent() : nullptr;
}

// The spinner is looked up again here, as the probe ends later than the call that raised it.
void StopProbeSpinner() {
    if (RequestSpinner* spinner = Offered<RequestSpinner>()) spinner->StopLoadingSpinner();
}

}  // namespace

engine::Reachability& NetworkCheck::DeviceReachability() {
    static engine::Reachability reachability;
    return reachability;
}

void NetworkCheck::CheckConnectivity(std::function<void(bool)> networkAction, bool showLoading) {
    // Answered before any spinner is raised, so this exit has nothing to take down.
    if (!DeviceReachability().IsReachable()) {
        if (networkAction) networkAction(false);
        return;
    }
    bool loaderStarted = false;
    RequestSpinner* spinner = Offered<RequestSpinner>();
    const bool loaderRunning = spinner && spinner->IsLoaderIsRunning();
    if (showLoading && !loaderRunning && spinner) {
        if (engine::GameObject* parent = SpinnerParent()) {
            spinner->StartLoadingSpinner(*parent);
            // Set only after a real start; without a parent the probe runs with no spinner.
            loaderStarted = true;
        }
    }
    CheckNetwork(std::move(networkAction), loaderStarted);
}

void NetworkCheck::CheckNetwork(std::function<void(bool)> networkAction, bool isLoaderStarted) {
    auto finish = [networkAction = std::move(networkAction), isLoaderStarted](bool online) {
        // Stopped before the action runs, so a spinner the action raises itself stays up.
        if (isLoaderStarted) StopProbeSpinner();
        if (networkAction) networkAction(online);
    };
    APIHandler* api = engine::GameObject::FindObjectOfType<APIHandler>(true);
    const AppConfig* config = AppConfig::Instance();
    if (!api || !api->nativeAPIHandler || !config) {
        finish(false);
        return;
    }
    engine::HttpRequest request;
    request.url = config->remoteConfigURLFortimeStamp;
    request.timeoutSeconds = PROBE_SECONDS;
    // The status is not looked at: a 500 reply still gives true, while no reply within the time
    // limit gives false.
    api->nativeAPIHandler->Send(std::move(request), [finish = std::move(finish)](engine::HttpResult result) {
        finish(result.replyReceived);
    });
}

}  // namespace game
