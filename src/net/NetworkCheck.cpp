#include "src/net/NetworkCheck.h"

#include "src/base/AppConfig.h"
#include "src/net/APIHandler.h"
#include "src/net/NetServices.h"

#include "engine/core/GameObject.h"

#include <utility>

namespace game {

namespace {

engine::GameObject* SpinnerParent() { return NetServices::SpinnerParent ? NetServices::SpinnerParent() : nullptr; }

}  // namespace

engine::Reachability& NetworkCheck::DeviceReachability() {
    static engine::Reachability reachability;
    return reachability;
}

void NetworkCheck::CheckConnectivity(std::function<void(bool)> networkAction, bool showLoading) {
    if (!DeviceReachability().IsReachable()) {
        if (networkAction) networkAction(false);
        return;
    }
    bool loaderStarted = false;
    const bool loaderRunning = NetServices::IsLoaderIsRunning && NetServices::IsLoaderIsRunning();
    if (showLoading && !loaderRunning && NetServices::StartLoadingSpinner) {
        if (engine::GameObject* parent = SpinnerParent()) {
            NetServices::StartLoadingSpinner(*parent);
            loaderStarted = true;
        }
    }
    CheckNetwork(std::move(networkAction), loaderStarted);
}

void NetworkCheck::CheckNetwork(std::function<void(bool)> networkAction, bool isLoaderStarted) {
    auto finish = [networkAction = std::move(networkAction), isLoaderStarted](bool online) {
        if (isLoaderStarted && NetServices::StopLoadingSpinner) NetServices::StopLoadingSpinner();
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
    api->nativeAPIHandler->Send(std::move(request), [finish = std::move(finish)](engine::HttpResult result) {
        finish(result.replyReceived);
    });
}

}  // namespace game
