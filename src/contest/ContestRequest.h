/*
 * Holds the body of ContestAPI's Send template, for the source files that call it to include. It
 * wraps the two outcomes into one text handler, builds headers over the body and passes both to
 * the transport call for the verb.
 */
#pragma once

#include "src/contest/ContestAPI.h"
#include "src/net/APIHandlerNativeAndroid.h"
#include "src/net/StandardReply.h"

#include "engine/core/Ref.h"

#include <utility>

namespace game {

template <typename Reply>
void ContestAPI::Send(APIHandler& api, Verb verb, const std::string& url, const std::string& body,
                      APIHandler::ReplyOptions options, std::function<void(Reply&)> onSuccess,
                      std::function<void(bool isTimeout, const Reply&)> onFailure) const {
    // The client is held by Ref, not by plain reference, because it may be destroyed before the
    // reply comes.
    auto handle = [self = engine::Ref<APIHandler>(&api), options, onSuccess = std::move(onSuccess),
                   onFailure = std::move(onFailure)](std::string text) {
        if (!self) return onFailure(true, Reply{});
        HandleReply<Reply>(*self, std::move(text), options, onSuccess, onFailure);
    };
    // The headers are computed from the same body that is sent, so it must not change in between.
    // A GET sends no body, and Fetch passes an empty one.
    auto headers = api.GetHeaders(EHeaderType::Generic, body);
    auto& transport = *api.nativeAPIHandler;
    switch (verb) {
        case Verb::Get: return transport.Get(url, APIHandler::JSON_CONTENT_TYPE, headers, std::move(handle));
        case Verb::Post:
            return transport.Post(url, body, APIHandler::JSON_CONTENT_TYPE, headers, true, std::move(handle));
        case Verb::Put:
            return transport.Put(url, body, APIHandler::JSON_CONTENT_TYPE, headers, true, std::move(handle));
        case Verb::Delete:
            return transport.Delete(url, body, APIHandler::JSON_CONTENT_TYPE, headers, std::move(handle));
    }
}

}  // namespace game
