#pragma once

#include "src/net/APIHandler.h"
#include "src/net/StandardReply.h"

#include "engine/core/Ref.h"

#include <functional>
#include <utility>

namespace game::social {

// The reply handler of one social operation: the standard handling with the operation's
// options; onSuccess gets the parsed record, onFailure runs for every other outcome, and for a
// reply that arrives after the REST client is gone. Exactly one of them runs, once.
template <typename Reply>
APIHandlerNativeAndroid::ResponseData ReplyTo(APIHandler& api, APIHandler::ReplyOptions options,
                                              std::function<void(Reply&)> onSuccess, std::function<void()> onFailure) {
    return [self = engine::Ref<APIHandler>(&api), options, onSuccess = std::move(onSuccess),
            onFailure = std::move(onFailure)](std::string text) {
        if (!self) return onFailure();
        HandleReply<Reply>(*self, std::move(text), options, onSuccess,
                                 [onFailure](bool, const Reply&) { onFailure(); });
    };
}

}  // namespace game::social
