#pragma once

#include "src/net/APIHandler.h"

#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace game {

struct AppConfig;

// The base of one feature's endpoints (StoreAPI, TradeAPI, ...): each operation goes out on the
// app's one REST client, with its transport, header sets, signing, server clock and the shared
// reply handling (HandleReply in net/StandardReply.h). Cheap to make where it is needed.
class EndpointGroup {
public:
    explicit EndpointGroup(APIHandler* api) : _api(api) {}
    explicit EndpointGroup(engine::Ref<APIHandler> api) : _api(std::move(api)) {}

    // text percent-encoded as one path segment; nothing for "", "." and "..", which name no
    // segment, this folder or the one above once the URL is resolved. The operation then fails
    // its callback without a request; the refusal is logged once, naming operation.
    static std::optional<std::string> PathSegment(const char* operation, std::string_view text);

protected:
    // The client, else null: the caller fails its callback. Logs one line naming operation
    // when there is no client, no transport or no settings.
    APIHandler* Client(const char* operation) const;
    // The settings, once Client has answered; never null after a non-null Client.
    static const AppConfig& Config();

private:
    engine::Ref<APIHandler> _api;
};

}  // namespace game
