#include "src/net/EndpointGroup.h"

#include "src/base/AppConfig.h"
#include "src/net/APIHandlerNativeAndroid.h"

#include "engine/log/Log.h"

#include <string>

namespace game {

APIHandler* EndpointGroup::Client(const char* operation) const {
    APIHandler* api = _api.get();
    if (!api || !api->nativeAPIHandler || !AppConfig::Instance()) {
        engine::Log::Error("APIHandler", std::string(operation) + ": no REST client or no configuration");
        return nullptr;
    }
    return api;
}

const AppConfig& EndpointGroup::Config() { return *AppConfig::Instance(); }

}  // namespace game
