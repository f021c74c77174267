#pragma once

#include "src/net/APIHandlerNativeAndroid.h"
#include "src/net/StandardReply.h"

#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <utility>

namespace game::detail {

// Sends one card-hunter request (a GET when body is empty, else a POST) and hands the reply to
// the shared handling; done gets (success, reply, isTimeout) once, on every path. A refusal
// carries its status in the reply. post sends a POST even with an empty body.
template <typename Reply>
void SendCardHunter(APIHandler* api, const std::string& url, const std::string& body, APIHandler::ReplyOptions options,
                    std::function<void(bool, Reply, bool)> done, bool post = false) {
    if (!api) return done(false, Reply{}, true);
    auto handle = [self = engine::Ref<APIHandler>(api), options, done](std::string text) {
        if (!self) return done(false, Reply{}, true);
        HandleReply<Reply>(
            *self, std::move(text), options, [done](Reply& reply) { done(true, std::move(reply), false); },
            [done](bool isTimeout, const Reply& reply) { done(false, reply, isTimeout); });
    };
    auto headers = api->GetHeaders(EHeaderType::Generic, body);
    if (body.empty() && !post) return api->nativeAPIHandler->Get(url, APIHandler::JSON_CONTENT_TYPE, headers, std::move(handle));
    api->nativeAPIHandler->Post(url, body, APIHandler::JSON_CONTENT_TYPE, headers, true, std::move(handle));
}

}  // namespace game::detail
