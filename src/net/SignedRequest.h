#pragma once

#include "src/net/APIHandler.h"
#include "src/net/StandardReply.h"

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace game::detail {

enum class RequestVerb { Get, Post, Put };

// Sends one JSON request signed over its body, and hands the reply to the shared reply
// handling with the operation's options; a REST client gone before the reply fails it as a
// time-out. With replyText, the reply's text is kept there before it is handled.
template <typename Reply>
void SendSignedRequest(APIHandler& api, RequestVerb verb, const std::string& url, const std::string& body,
                      APIHandler::ReplyOptions options, std::function<void(Reply&)> onSuccess,
                      std::function<void(bool isTimeout, const Reply& reply)> onFailure,
                      std::shared_ptr<std::string> replyText = nullptr) {
    auto handle = [self = engine::Ref<APIHandler>(&api), options, onSuccess = std::move(onSuccess),
                   onFailure = std::move(onFailure), replyText](std::string text) {
        if (!self) return onFailure(true, Reply{});
        if (replyText) *replyText = text;
        HandleReply<Reply>(*self, std::move(text), options, onSuccess, onFailure);
    };
    auto headers = api.GetHeaders(EHeaderType::Generic, body);
    auto& transport = *api.nativeAPIHandler;
    switch (verb) {
        case RequestVerb::Get: return transport.Get(url, APIHandler::JSON_CONTENT_TYPE, headers, std::move(handle));
        case RequestVerb::Post:
            return transport.Post(url, body, APIHandler::JSON_CONTENT_TYPE, headers, true, std::move(handle));
        case RequestVerb::Put:
            return transport.Put(url, body, APIHandler::JSON_CONTENT_TYPE, headers, true, std::move(handle));
    }
}

}  // namespace game::detail
