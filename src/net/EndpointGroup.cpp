/*
 * Resolves what one endpoint operation needs before it sends: a usable client, the settings and an
 * encoded path segment. Client must be tested for null before Config is called, because only
 * Client checks that the settings exist.
 */
#include "src/net/EndpointGroup.h"

#include "src/base/AppConfig.h"
#include "src/net/APIHandlerNativeAndroid.h"

#include "engine/formats/PercentEncoding.h"
#include "engine/log/Log.h"

#include <string>

namespace game {

APIHandler* EndpointGroup::Client(const char* operation) const {
    APIHandler* api = _api.get();
    if (!api || !api->nativeAPIHandler || !AppConfig::Instance()) {
        // operation must not be null, since a std::string is built from it.
        engine::Log::Error("APIHandler", std::string(operation) + ": no REST client or no configuration");
        return nullptr;
    }
    return api;
}

std::optional<std::string> EndpointGroup::PathSegment(const char* operation, std::string_view text) {
    if (text.empty() || text == "." || text == "..") {
        engine::Log::Error("APIHandler", std::string(operation) + ": an empty, \".\" or \"..\" path segment");
        return std::nullopt;
    }
    return engine::PercentEncode(text);
}

// Dereferences the instance without a test of its own.
const AppConfig& EndpointGroup::Config() { return *AppConfig::Instance(); }

}  // namespace game
